#include "modules.h"

#include <QHash>

namespace tamra::modules {
namespace {
QHash<QString, Factory>& registry() {
    static QHash<QString, Factory> r;
    return r;
}
} // namespace

void registerFactory(const QString& menuItemName, Factory factory) {
    registry().insert(menuItemName, std::move(factory));
}
bool has(const QString& menuItemName) {
    return registry().contains(menuItemName);
}

QWidget* create(const QString& menuItemName, QWidget* mainWindow) {
    const auto it = registry().constFind(menuItemName);
    if (it == registry().constEnd())
        return nullptr;
    return (*it)(mainWindow);
}

void clear() {
    registry().clear();
}

} // namespace tamra::modules
