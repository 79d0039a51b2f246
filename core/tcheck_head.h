#pragma once
// The counters window: the highest stored number of each of the ten document series, and one
// button that sets the counters of que to them.
#include "core/counters.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tamra {

class Tcheck_head : public QWidget {
    Q_OBJECT
public:
    explicit Tcheck_head(QWidget* parent = nullptr);
    ~Tcheck_head() override;

    static const QString Done;
    static const QString Failed;
    static const QString UnknownKindThai;
    static const QString UnknownKindEnglish;

    int queKey() const { return m_queKey; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private slots:
    void AdjustClick(); // "ปรับปัจจุบัน"
    void CloseClick();  // "เลิก"

private:
    void FormActivate();
    void compute();
    void showNumbers(const counters::Numbers& numbers);
    bool kindKnown();

    std::unique_ptr<tamra::db::Connection> m_db;
    bool m_activated = false;
    int m_queKey = 0;
    QLabel* m_heading = nullptr;
    std::array<QLineEdit*, counters::SeriesCount> m_boxes{};
    QPushButton *m_adjust = nullptr, *m_close = nullptr;
};

} // namespace tamra
