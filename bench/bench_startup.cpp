// Start-up of the main program on a demo installation (SQLite): from the creation of the
// main window (configuration files, control database, settings row, version test) to a
// shown window. Run with QT_QPA_PLATFORM=offscreen or on a desktop.
#include "core/sharedstate.h"
#include "core/tmain.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    QElapsedTimer appTimer;
    appTimer.start();
    QApplication app(argc, argv);
    const qint64 appMs = appTimer.elapsed();
    tamra::test::TempInstallation inst;
    if (!inst.ok()) {
        std::fprintf(stderr, "installation failed: %s\n", qPrintable(inst.error()));
        return 1;
    }
    tamra::test::ScriptedMessages messages; // nothing must be shown; count it if it is
    std::vector<double> ms;
    for (int i = 0; i < 30; ++i) {
        tamra::resetShared();
        QElapsedTimer t;
        t.start();
        auto* w = new tamra::TMAIN(inst.workingFolder());
        w->show();
        QApplication::processEvents();
        ms.push_back(t.nsecsElapsed() / 1e6);
        delete w;
        QApplication::processEvents();
    }
    std::sort(ms.begin(), ms.end());
    std::printf("QApplication construction: %lld ms\n", static_cast<long long>(appMs));
    std::printf("main window creation to shown (30 runs): min %.2f ms, median %.2f ms, max %.2f ms\n",
                ms.front(), ms[ms.size() / 2], ms.back());
    std::printf("messages shown: %zu\n", messages.shown.size());
    return 0;
}
