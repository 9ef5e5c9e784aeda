#include "core/astro_library.h"

#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <system_error>

namespace qv {

AstroLibrary::~AstroLibrary() { Unload(); }

AstroLoadStatus AstroLibrary::Load(const std::string& Path)
{
    Unload();
    loadError_.clear();
    std::error_code error;
    if (!std::filesystem::is_regular_file(Path, error)) {
        loadError_ = Path + ": no such file";
        return AstroLoadStatus::FileMissing;
    }
    // A name without a separator would make the loader search the system's folders.
    const std::string path = Path.find('/') == std::string::npos ? "./" + Path : Path;
    dlerror();
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* text = dlerror();
        loadError_ = text != nullptr ? text : Path;
        return AstroLoadStatus::NotALibrary;
    }
    return AstroLoadStatus::Loaded;
}

void AstroLibrary::Unload()
{
    if (handle_ != nullptr)
        dlclose(handle_);
    handle_ = nullptr;
    found_.clear();
}

void* AstroLibrary::FindSymbol(const char* Name) const
{
    if (handle_ == nullptr)
        return nullptr;
    for (const auto& [name, address] : found_)
        if (std::strcmp(name.c_str(), Name) == 0)
            return address;
    void* address = dlsym(handle_, Name);
    found_.emplace_back(Name, address);
    return address;
}

std::string AstroLibraryPath(const std::string& WorkFolder)
{
    std::string path = WorkFolder;
    if (!path.empty() && path.back() != '/' && path.back() != '\\')
        path += '/';
    return path + AstroLibraryFileName;
}

std::string AstroCallMessage(const AstroCallStatus& Status)
{
    if (Status.Ok())
        return {};
    return std::string("The astronomy library ") + AstroLibraryFileName + " has no entry point \"" +
           Status.MissingEntryPoint + "\".\r\rPlease re-install Quen Vradik.";
}

} // namespace qv
