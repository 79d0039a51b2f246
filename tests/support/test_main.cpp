// Entry point of every test binary: a headless QApplication around GoogleTest.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <unistd.h>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first; a
    // platform or display already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // The user id in the name keeps users of one machine apart, and the folder is opened to
        // its owner alone, as a runtime folder must be.
        const QByteArray dir = QDir::tempPath().toUtf8() + "/tamra-runtime-" + QByteArray::number(getuid());
        QDir().mkpath(QString::fromUtf8(dir));
        QFile::setPermissions(QString::fromUtf8(dir),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", dir);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ostra  TamraSERVICE 5.0"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
