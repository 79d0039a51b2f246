#include "appicon.h"

// The icon files are compiled into this static library; make sure they are registered.
static void initIconResources() {
    Q_INIT_RESOURCE(icons);
}

namespace tamra {

QIcon applicationIcon() {
    static const bool registered = (initIconResources(), true);
    Q_UNUSED(registered);
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/tamra/icons/tamra-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace tamra
