#pragma once
// The period close window: the warning, the opening document's number, the products with the
// balance the close carries, and the one run of the close.
#include "platform/db.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace tamra {

class ResultModel;

class TCut_Nokai : public QWidget {
    Q_OBJECT
public:
    explicit TCut_Nokai(QWidget* parent = nullptr);
    ~TCut_Nokai() override;

    int docKind() const { return m_docKind; }

    static const QString Question;
    static const QString QuestionEnglish;
    static const QString Done;
    static const QString Failed;

private slots:
    void CutClick();   // "ตัดข้อมูล"
    void CloseClick(); // "เลิก"

private:
    void FormCreate();
    void showProducts();

    std::unique_ptr<tamra::db::Connection> m_db;
    int m_docKind = 3;
    QLineEdit *m_prefix = nullptr, *m_kind = nullptr, *m_running = nullptr;
    QPushButton *m_cut = nullptr, *m_close = nullptr;
    ResultModel* m_products = nullptr;
    QTableView* m_grid = nullptr;
    QLabel *m_status = nullptr, *m_counter = nullptr;
};

} // namespace tamra
