/*
 * Turns a chosen search mode and the typed text into a SQL condition, and builds the radio-button
 * rows for choosing a mode or a sort order. The column name goes into the SQL text itself, while
 * the typed text travels only as a bound value. A click and a direct call both go through
 * choose(), which records the mode before it tells the listeners.
 */
#include "reports/searchmode.h"

#include <QHBoxLayout>
#include <QRadioButton>

namespace tamra::reports {

const QString kNoCodeMatches = QStringLiteral("aา1lสสp2wสากดwp");

// Typing "ab" binds "ab" for Exact, "ab%" for Prefix and "%ab%" for Contains. Each mode, All
// included, yields one placeholder and one value.
tamra::sql::Condition searchCondition(const SearchMode& mode, const QString& text) {
    const QString column = QString::fromLatin1(mode.column);
    const QString typed = tamra::db::emptyIfNull(text);
    switch (mode.match) {
    case SearchMatch::Exact:
        return {column + QStringLiteral(" LIKE ?"), {typed}};
    case SearchMatch::Prefix:
        return {column + QStringLiteral(" LIKE ?"), {typed + QLatin1Char('%')}};
    case SearchMatch::Contains:
        return {column + QStringLiteral(" LIKE ?"), {QLatin1Char('%') + typed + QLatin1Char('%')}};
    case SearchMatch::All:
        break;
    }
    return {column + QStringLiteral(" NOT LIKE ?"), {kNoCodeMatches}};
}

SearchModeBox::SearchModeBox(const QString& title, std::vector<SearchMode> modes, const QString& buttonPrefix,
                             QWidget* parent)
    : QGroupBox(title, parent), m_modes(std::move(modes)) {
    auto* lay = new QHBoxLayout(this);
    for (size_t i = 0; i < m_modes.size(); ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(m_modes[i].caption), this);
        b->setObjectName(buttonPrefix + QString::number(i + 1));
        lay->addWidget(b);
        m_buttons.push_back(b);
        // clicked fires on a user's click but not on setChecked, so choose() can check the button
        // without calling itself again.
        connect(b, &QRadioButton::clicked, this, [this, i] { choose(int(i)); });
    }
    // This matches m_current, which starts at 0, and chosen() is not emitted for it.
    if (!m_buttons.empty())
        m_buttons.front()->setChecked(true);
}

QGroupBox* sortChoice(QWidget* parent, const QString& title, std::initializer_list<SortEntry> entries) {
    auto* box = new QGroupBox(title, parent);
    auto* lay = new QHBoxLayout(box);
    for (const SortEntry& e : entries) {
        *e.button = new QRadioButton(QString::fromUtf8(e.caption), box);
        (*e.button)->setObjectName(QString::fromLatin1(e.name));
        lay->addWidget(*e.button);
    }
    if (entries.size() > 0)
        (*entries.begin()->button)->setChecked(true);
    return box;
}

void SearchModeBox::choose(int index) {
    if (index < 0 || index >= int(m_modes.size()))
        return;
    m_current = index;
    m_buttons[size_t(index)]->setChecked(true);
    emit chosen(index);
}

} // namespace tamra::reports
