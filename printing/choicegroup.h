#pragma once
// A titled frame of radio items, one chosen, as the printing windows' option groups are.
#include <QStringList>

class QBoxLayout;
class QButtonGroup;
class QWidget;

namespace tamra::printing {

// The items side by side in a frame added to `into`; each button's id is its item number.
QButtonGroup* choiceGroup(QWidget* owner, QBoxLayout* into, const QString& title, const QStringList& items,
                          int chosen, const char* objectName = nullptr);

} // namespace tamra::printing
