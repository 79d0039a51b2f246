// tamramain: the main program.
#include "core/appicon.h"
#include "core/startup.h"
#include "core/tmain.h"
#include "apps/tamramain/appmodules.h"
#include "service/documents/repairdocument.h"
#include "trade/tinput_none.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(tamra::startup::ApplicationTitle);
    QApplication::setWindowIcon(tamra::applicationIcon());
    // The modules the menu opens (each subsystem's line is in appmodules.cpp).
    tamra::app::registerModules();
    tamra::TMAIN main;
    // Four repair slips live for the whole run; they are never laid out (each print makes its own).
    const auto repairSlips = tamra::service::residentRepairSlips();
    // The unregistered-item dialog, created once for the run (each sale line opens its own).
    const auto inputNone = tamra::trade::residentInputNone();
    if (main.terminateRequested()) {
        // The end takes effect once the message loop runs; the window never becomes usable.
        QTimer::singleShot(0, &app, [] { QApplication::exit(0); });
        return app.exec();
    }
    main.showMaximized();
    return app.exec();
}
