/*
 * Seeds a business database and a temporary picture folder, then lays a named repair document out
 * on them for a test. The constructor fills the shop, the print settings, a customer, the job, its
 * part lines and a task. values() passes the connection string and folder of that same setup to
 * the document, so whatever a test changes through c or servsys() must be changed before the
 * layout() that should show it. layout() keeps one document at a time: the next call replaces it,
 * and a page model reference from the earlier call must not be used after that.
 */
#pragma once
// A business database holding one repair job with its lines, tasks, customer and shop, and an
// application folder for the pictures; the repair documents laid out on it.
#include "core/sharedstate.h"
#include "service/documents/repairdocument.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tamra::test {

using tamra::service::RepairDocument;
using tamra::service::RepairLayout;
using tamra::service::RepairPrintValues;
using tamra::service::repairLayout;

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

class RepairDocDb {
public:
    // The database kind is the one choice a test makes; the same rows go into SQLite and Postgres.
    explicit RepairDocDb(DbKind kind = DbKind::Sqlite) {
        db = TestDatabase::create(kind);
        c = db->connect();
        // An UPDATE, so the created database must already hold its shop row. The second address
        // part and the fax are left empty on purpose of the joins: they show what an empty part
        // leaves behind in a printed line.
        c->exec(QStringLiteral(
                    "UPDATE Sorvigsys SET OF_NAME = ?, OF_ADD1 = ?, OF_ADD2 = '', OF_ADD4 = ?, OF_ZIP = '50000', "
                    "OF_TEL = '053-111', OF_FAX = '', OF_EMAIL = 'shop@example.com', OF_TAXID = '0105551234567'"),
                {QStringLiteral("ร้านช่างดี"), QStringLiteral("12 ถนนช้างคลาน"), QStringLiteral("เชียงใหม่")});
        // line1 titles the intake slip, line2 the return slip without VAT and line3 the one with
        // VAT. remark1 prints on the intake side, remark3 on the quotation.
        c->exec(QStringLiteral("UPDATE servsys SET line1 = ?, line2 = ?, line3 = ?, remark1 = ?, remark3 = ?"),
                {QStringLiteral("ใบรับซ่อม"), QStringLiteral("ใบส่งคืน"), QStringLiteral("ใบเสร็จ/ใบกำกับ"),
                 QStringLiteral("รับประกันงานซ่อม 30 วัน"), QStringLiteral("ราคานี้ยืนยัน 15 วัน")});
        // The blanks around 3100 are there to be trimmed; the delivery note must print it without
        // them.
        c->exec(QStringLiteral(
                    "INSERT INTO customer (cust_no, cust_name, cust_card, cust_attn, cust_add1, cust_add2, cust_add4, "
                    "cust_zip, cust_tel, cust_fax) VALUES ('C001', ?, ' 3100 ', ?, ?, '', ?, '50200', '081-1', '')"),
                {QStringLiteral("สมชาย ใจดี"), QStringLiteral("คุณแดง"), QStringLiteral("99 หมู่ 2"),
                 QStringLiteral("เชียงใหม่")});
        addJob(QStringLiteral("TSRV1000001"));
        for (int i = 0; i < 2; ++i)
            c->exec(QStringLiteral("INSERT INTO service1 (serv_no, spr_no, descrip, qty, u_name, p_peru, disc, sum, tax) "
                                   "VALUES ('TSRV1000001', ?, ?, ?, ?, ?, 0, ?, 0)"),
                    {QStringLiteral("P%1").arg(i), QStringLiteral("อะไหล่ %1").arg(i), 2 - i, QStringLiteral("ชิ้น"),
                     50.0, 100.0 - 50 * i});
        c->exec(QStringLiteral("INSERT INTO job (serv_no, job_no, job_name) VALUES ('TSRV1000001', 'J01', ?)"),
                {QStringLiteral("ตรวจเช็คระบบ")});
        // The map slip falls back to this picture for a customer without a map of his own.
        QDir(dir.path()).mkpath(QStringLiteral("map"));
        QImage map(60, 30, QImage::Format_RGB32);
        map.fill(Qt::lightGray);
        map.save(dir.path() + QStringLiteral("/map/temp.jpg"), "JPG");
    }

    // Inserts a job for customer C001 with a blank date mask as its next appointment. extra is SQL
    // for a SET list and goes into the statement as it stands; params fill its placeholders in
    // order.
    void addJob(const QString& no, const QString& extra = {}, const QVariantList& params = {}) {
        c->exec(QStringLiteral("INSERT INTO service (serv_no, serv_date, cust_no, cust_name, cust_cre, type, brand, "
                               "model, ser_no1, ser_no2, status, damage, maker_no, maker_name, eval_date, recv_date, "
                               "due_date, next_date, next_time, next_serv, sum, discount, sdisc, tax, rem, rem2) "
                               "VALUES (?, '01/03/2567', 'C001', ?, 'สด', ?, 'Daikin', 'FT-12', 'SN-778', '12000', "
                               "?, ?, 'M01', ?, '05/03/2567', '06/03/2567', '06/03/2567', '  /  /    ', '', '', 150, "
                               "0, 0, 0, ?, ?)"),
                {no, QStringLiteral("สมชาย ใจดี"), QStringLiteral("แอร์บ้าน"), QStringLiteral("ครบ"),
                 QStringLiteral("ไม่เย็น"), QStringLiteral("ช่างเอก"), QStringLiteral("หน้าตลาด"),
                 QStringLiteral("ล้างแผงคอยล์")});
        // The job number is added last because its placeholder stands in the WHERE clause, behind
        // those of extra.
        if (!extra.isEmpty())
            c->exec(QStringLiteral("UPDATE service SET ") + extra + QStringLiteral(" WHERE serv_no = ?"),
                    QVariantList(params) << no);
    }
    // The job and its lines copied into the quotation tables, for the quotation print.
    void copyJobToQuotation() {
        // Copies each job under its present number, so a test that renumbers the job must do so
        // first. The tax is a fixed 7, not the job's own.
        c->exec("INSERT INTO quo_serv (serv_no, serv_date, cust_no, cust_name, type, brand, damage, tax) "
                "SELECT serv_no, serv_date, cust_no, cust_name, type, brand, damage, 7 FROM service");
        c->exec("INSERT INTO quo_serv1 (serv_no, descrip, qty, u_name, p_peru, disc, sum) "
                "SELECT serv_no, descrip, qty, u_name, p_peru, disc, sum FROM service1");
    }
    void servsys(const QString& set, const QVariantList& params = {}) {
        c->exec(QStringLiteral("UPDATE servsys SET ") + set, params);
    }

    // The sums are fixed at 150 and are not read from the database; a test that wants other totals
    // sets them itself. The folder ends in a slash so that file names can be appended to it.
    RepairPrintValues values(const QString& jobNo = QStringLiteral("TSRV1000001")) const {
        RepairPrintValues v;
        v.jobNo = jobNo;
        v.category = QStringLiteral("2");
        v.appPath = dir.path() + QLatin1Char('/');
        v.connectionString = db->connectionString();
        v.dbKind = db->kind();
        v.lineSum = 150;
        v.grandTotal = 150;
        v.returnRemark = QStringLiteral("ขอบคุณที่ใช้บริการ");
        return v;
    }

    // Lays out a member and keeps it for the caller.
    const tamra::report::Document& layout(const QString& name, const RepairPrintValues& v) {
        // The name must be one that repairLayout knows, since the result is dereferenced just
        // below and the expectation does not stop the call.
        const RepairLayout* l = repairLayout(name);
        EXPECT_TRUE(l) << name.toStdString();
        doc = std::make_unique<RepairDocument>(*l, v);
        return doc->pageModel();
    }
    const tamra::report::Document& layout(const QString& name) { return layout(name, values()); }

    // Members are destroyed from the last to the first: the document goes before the folder and
    // the connection, and the connection before the database it came from.
    std::unique_ptr<TestDatabase> db;
    std::unique_ptr<tamra::db::Connection> c;
    QTemporaryDir dir;
    std::unique_ptr<RepairDocument> doc;
};

} // namespace tamra::test
