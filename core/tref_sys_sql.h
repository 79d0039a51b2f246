#pragma once
// The system settings window: document-number prefixes, tax system, language and the other
// switches, the cash-drawer port ("App_Cash.txt") and the repair category; most take effect
// at the next start, so a save offers to end the program.
#include "core/frames/settingswindow.h"

namespace tamra {

class TRef_Sys_Sql : public settingswindow::SettingsWindow {
    Q_OBJECT
public:
    explicit TRef_Sys_Sql(QWidget* parent = nullptr);
    static const settingswindow::SettingsDefinition& table();

    static const QString PrefixLength;
    static const QString PrefixChanged;
    static const QString RestartQuestion;
    static const QString NoStockCheckWarning;
    static const settingswindow::Caption CashFileNotWritten;

    // The prefix boxes in table order; every one must hold exactly four characters.
    static const QStringList& prefixBoxes();
    static bool prefixesComplete(const settingswindow::Values& values);

protected:
    bool validate(const settingswindow::Values& values) override;
    void afterCommit(const settingswindow::Values& saved, const QStringList& before) override;
};

} // namespace tamra
