#pragma once
// The search-mode choice of the register listings (" ค้นหาโดย "): a row of numbered choices, each
// naming the column it compares, how the typed text is matched and the caption the search box
// takes when it is chosen. The text reaches SQL as typed (not trimmed), as a bound pattern: "%"
// and "_" typed by the user stay wildcards.
#include "platform/sqldialect.h"

#include <QGroupBox>
#include <QString>

#include <vector>

class QRadioButton;

namespace tamra::reports {

enum class SearchMatch {
    Exact,    // column LIKE text
    Prefix,   // column LIKE text + "%"
    Contains, // column LIKE "%" + text + "%"
    All,      // column NOT LIKE the text no code holds: every row
};

struct SearchMode {
    const char* caption;    // "1. ชื่อ"
    const char* boxCaption; // the search box's caption while the mode is chosen
    const char* column;     // the column compared (for All: the code column)
    SearchMatch match;
};

// The fixed text of the "all" choice, which no product, customer or supplier code matches.
extern const QString kNoCodeMatches;

// The condition of a mode over its column, the text as a bound value.
tamra::sql::Condition searchCondition(const SearchMode& mode, const QString& text);

// The choices, one radio button each (objectName prefix + "1", "2", ...), the first chosen.
class SearchModeBox : public QGroupBox {
    Q_OBJECT
public:
    SearchModeBox(const QString& title, std::vector<SearchMode> modes, const QString& buttonPrefix,
                  QWidget* parent = nullptr);

    int current() const { return m_current; }
    const SearchMode& mode() const { return m_modes[size_t(m_current)]; }
    // Chooses a mode as a click would, telling chosen().
    void choose(int index);

signals:
    // The user (or choose) picked a mode.
    void chosen(int index);

private:
    std::vector<SearchMode> m_modes;
    std::vector<QRadioButton*> m_buttons;
    int m_current = 0;
};

// A sort choice (" จัด เรียงโดย  "): one radio button per entry, named and captioned as given and
// handed back through its pointer; the first chosen.
struct SortEntry {
    const char* name;
    const char* caption;
    QRadioButton** button;
};
QGroupBox* sortChoice(QWidget* parent, const QString& title, std::initializer_list<SortEntry> entries);

} // namespace tamra::reports
