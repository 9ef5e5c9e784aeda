// Loads the astronomy library file once and finds its entry points by name at each call
// site. A missing entry point is reported as a status that the caller turns into a message.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qv {

inline constexpr const char* AstroLibraryFileName = "TESSMAR_32B.DLL";

enum class AstroLoadStatus { Loaded, FileMissing, NotALibrary };

class AstroLibrary {
public:
    AstroLibrary() = default;
    virtual ~AstroLibrary();
    AstroLibrary(const AstroLibrary&) = delete;
    AstroLibrary& operator=(const AstroLibrary&) = delete;

    // Loads the library file at Path (a path, never a bare name, so no search path is used);
    // a library loaded before is released first.
    AstroLoadStatus Load(const std::string& Path);
    void Unload();
    bool IsLoaded() const { return handle_ != nullptr; }
    // The loader's own explanation of the last failed load.
    const std::string& LoadError() const { return loadError_; }

    // The entry point of that name with the given signature (from core/astro_library_abi.h),
    // or nullptr when the library is not loaded or lacks it.
    template <typename Fn>
    Fn* Find(const char* Name) const
    {
        return reinterpret_cast<Fn*>(FindSymbol(Name));
    }

protected:
    // The address of an exported name; tests stand in their own entry points here.
    virtual void* FindSymbol(const char* Name) const;

private:
    void* handle_ = nullptr;
    std::string loadError_;
    // The names looked up since the load: the heartbeat asks for the same few every second.
    mutable std::vector<std::pair<std::string, void*>> found_;
};

// The library file in a work folder (with or without its trailing separator).
std::string AstroLibraryPath(const std::string& WorkFolder);

// The outcome of an operation that calls the library: empty when every entry point was
// found, else the name of the one missing (the operation then leaves its outputs as they
// were, or as far as it got).
struct AstroCallStatus {
    const char* MissingEntryPoint = nullptr;
    bool Ok() const { return MissingEntryPoint == nullptr; }
};

// The text to show for a missing entry point ("\r" line breaks).
std::string AstroCallMessage(const AstroCallStatus& Status);

} // namespace qv
