#pragma once
// The two product balance reports: TPoint (the products whose balance has fallen below their
// re-order point, previewed at once; English captions when the language asks for them) and
// Texport_product (the product register searched, listed with each product's balance, printed,
// exported to CSV and written out as the barcode list file; Thai only).
#include "core/frames/reportframe.h"
#include "reports/productbalance.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace tamra::report {
class Report;
}

namespace tamra::reports {

class SearchModeBox;

class TPoint : public tamra::ReportFrame {
    Q_OBJECT
public:
    explicit TPoint(QWidget* parent = nullptr);

    ResultModel& result() { return *m_result; }
    // Reads the list again and lays it out (what "&รายงาน" previews).
    std::unique_ptr<tamra::report::Report> buildReport();

protected:
    void firstActivation() override;

private slots:
    void ReportClick();

private:
    bool english() const;
    QRadioButton *m_byCode = nullptr, *m_byName = nullptr;
    QPushButton *m_report = nullptr, *m_close = nullptr;
    ResultModel* m_result = nullptr;
};

class Texport_product : public tamra::ReportFrame {
    Q_OBJECT
public:
    explicit Texport_product(QWidget* parent = nullptr);

    ResultModel& result() { return *m_result; }
    SearchModeBox& searchMode() { return *m_modes; }
    std::unique_ptr<tamra::report::Report> buildReport();
    QString barcodeFilePath() const;

protected:
    void firstActivation() override;

private slots:
    void ProcessClick();
    void PrintClick();
    void ExportClick();
    void BarcodeClick();
    void GridClick(const QModelIndex& index);
    void GridDoubleClick(const QModelIndex& index);
    void ModeChosen(int index);

private:
    void followRows();
    ProductOrder order() const;

    SearchModeBox* m_modes = nullptr;
    QRadioButton *m_byName = nullptr, *m_byCode = nullptr, *m_byGroup = nullptr;
    QLabel* m_searchCaption = nullptr;
    QLineEdit* m_search = nullptr;
    QPushButton *m_process = nullptr, *m_print = nullptr, *m_export = nullptr, *m_barcode = nullptr,
                *m_close = nullptr;
    QTableView* m_grid = nullptr;
    ResultModel* m_result = nullptr;
};

} // namespace tamra::reports
