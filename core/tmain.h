#pragma once
// The main window of tamramain: a multi-document frame whose menu opens every module.
#include <QMainWindow>

class QMdiArea;

namespace tamra {

class TMAIN : public QMainWindow {
    Q_OBJECT
public:
    explicit TMAIN(const QString& workingFolder = {}, QWidget* parent = nullptr);
    ~TMAIN() override;

    QMdiArea* mdiArea() const { return m_mdi; }
    // True when start-up asked for the end of the program (wrong database version).
    bool terminateRequested() const { return m_terminate; }

private:
    void FormCreate(const QString& workingFolder);

    QMdiArea* m_mdi = nullptr;
    bool m_terminate = false;
};

} // namespace tamra
