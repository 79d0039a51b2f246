#pragma once
// The business data window: name, office number, tax id, address and contacts of the business,
// and the logo picture. The save also keeps servsys.of_no equal to the office number.
#include "core/frames/settingswindow.h"

class QLabel;

namespace tamra {

class TRef_Office_Sql : public settingswindow::SettingsWindow {
    Q_OBJECT
public:
    explicit TRef_Office_Sql(QWidget* parent = nullptr);
    static const settingswindow::SettingsDefinition& table();

    static const QString NameMissing;
    static const QString OfficeNoLength;
    static const settingswindow::Caption OtherWorkstationsRestart;

protected:
    bool validate(const settingswindow::Values& values) override;
    void afterCommit(const settingswindow::Values& saved, const QStringList& before) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void loadLogo();
    void OfficeNoExit();
    QLabel* m_logo = nullptr;
    bool m_logoLoaded = false;
    bool m_inExit = false;
};

} // namespace tamra
