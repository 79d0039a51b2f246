// tamrafront: the front-desk program of the repair counter.
#include "core/appicon.h"
#include "frontdesk/tservice.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(tamra::frontdesk::ApplicationTitle);
    QApplication::setWindowIcon(tamra::applicationIcon());
    tamra::frontdesk::Tservice service;
    if (service.terminateRequested()) {
        // The settings could not be read: the end takes effect once the message loop runs.
        QTimer::singleShot(0, &app, [] { QApplication::exit(0); });
        return app.exec();
    }
    service.show();
    return app.exec();
}
