#pragma once
// The repair print settings window: which intake and return layouts print, the repair category,
// blank paper or pre-printed form, the logo, barcode and job-sheet switches, the title words,
// the remarks and the margins, in the servsys row of the start-up office.
#include "core/frames/settingswindow.h"

namespace tamra::service {

// Why the typed top and left margins cannot be saved (outside 0 to the widest the layouts take),
// or empty. A text that is no number is left to the save, which fails on it.
QString printMarginProblem(const QString& top, const QString& left);

class Tref_print_serv : public tamra::settingswindow::SettingsWindow {
    Q_OBJECT
public:
    explicit Tref_print_serv(QWidget* parent = nullptr);
    static const tamra::settingswindow::SettingsDefinition& table();

protected:
    // Margins wider than the layouts can take (or below 0) are refused, with the range.
    bool validate(const tamra::settingswindow::Values& v) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool m_focused = false;
};

} // namespace tamra::service
