// Program entry of Quen Vradik 2015.
#include <exception>

#include "shell/application.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "shell/program_entry.h"
#include "shell/single_instance.h"

int main(int argc, char** argv)
{
    qv::Application app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString firstArgument = arguments.size() > 1 ? arguments[1] : QString();

    try {
        qv::SingleInstance instance;
        if (qv::RunProgramEntry(firstArgument, QCoreApplication::applicationFilePath(), instance)
            == qv::EntryDecision::End)
            return qv::ExitOrdered;

        // Owned by the end sequence, which destroys it on the way out.
        auto* form = new TForm1;
        qv::AdoptMainWindow(form);
        instance.setShowRequest(qv::BringMainWindowForward);
        form->FormCreate(form);
        // The start-up has shown the window, or kept it in the tray.
        return app.exec();
    } catch (const std::exception& e) {
        qv::AppException(nullptr, QString::fromUtf8(e.what()));
    }
}
