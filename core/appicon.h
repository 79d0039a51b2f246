#pragma once
// The programs' own icon (window title bars, task bar), in every size it is drawn at.
#include <QIcon>

namespace tamra {

QIcon applicationIcon();

} // namespace tamra
