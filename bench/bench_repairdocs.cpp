// Lays out and renders to PDF each repair slip on a SQLite job, seven times after a first run;
// prints the median and the slowest of the later runs per member.
#include "service/documents/repairdocument.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tamra::service;

// Builds one repair job with its customer, lines, quotation and map picture in a new SQLite
// database, then lays out and exports each known slip eight times from the same print values. The
// first run of a slip is reported apart from the other seven, so start-up cost does not blur the
// median. Pictures and PDFs live in a temporary folder that is removed at exit. A failed picture
// save or export ends the program with code 1.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto db = tamra::test::TestDatabase::create(tamra::db::DbKind::Sqlite);
    auto c = db->connect();
    c->exec(
        QStringLiteral("INSERT INTO customer (cust_no, cust_name, cust_add1, cust_add4, cust_zip, cust_tel) "
                       "VALUES ('C001', ?, ?, ?, '50200', '081-1')"),
        {QStringLiteral("สมชาย ใจดี"), QStringLiteral("99 หมู่ 2"), QStringLiteral("เชียงใหม่")});
    c->exec(QStringLiteral(
                "INSERT INTO service (serv_no, serv_date, cust_no, cust_name, type, brand, ser_no1, damage) "
                "VALUES ('TSRV1000001', '01/03/2567', 'C001', ?, ?, 'Daikin', 'SN-778', ?)"),
            {QStringLiteral("สมชาย ใจดี"), QStringLiteral("แอร์บ้าน"), QStringLiteral("ไม่เย็น")});
    // Eight lines of 1 at 100 make the 800 set as lineSum and grandTotal below; change them
    // together.
    for (int i = 0; i < 8; ++i)
        c->exec(QStringLiteral("INSERT INTO service1 (serv_no, descrip, qty, u_name, p_peru, sum) "
                               "VALUES ('TSRV1000001', ?, 1, 'ชิ้น', 100, 100)"),
                {QStringLiteral("อะไหล่ %1").arg(i)});
    c->exec(QStringLiteral("INSERT INTO job (serv_no, job_no, job_name) VALUES ('TSRV1000001', 'J01', ?)"),
            {QStringLiteral("ตรวจเช็คระบบ")});
    // The quotation of the same job, and the customer's map for the slip that prints it.
    c->exec(QStringLiteral(
        "INSERT INTO quo_serv (serv_no, serv_date, cust_no, cust_name, type, brand, damage, tax) "
        "SELECT serv_no, serv_date, cust_no, cust_name, type, brand, damage, 7 FROM service"));
    // Needs no filter because the database holds just this job, and must follow the service1
    // inserts that it copies. The quotation keeps the same serv_no, so one jobNo finds both.
    c->exec(QStringLiteral("INSERT INTO quo_serv1 (serv_no, descrip, qty, u_name, p_peru, disc, sum) "
                           "SELECT serv_no, descrip, qty, u_name, p_peru, disc, sum FROM service1"));
    QTemporaryDir dir;
    // QImage::save creates no folders, so this one has to exist first. The file is named after the
    // customer code C001.
    QDir(dir.path()).mkdir(QStringLiteral("map"));
    QImage map(400, 200, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    map.fill(Qt::white);
    if (!map.save(dir.filePath(QStringLiteral("map/C001.jpg")), "JPG"))
        return 1;
    RepairPrintValues v;
    v.jobNo = QStringLiteral("TSRV1000001");
    v.category = QStringLiteral("3");
    v.appPath = dir.path() + QLatin1Char('/');
    v.connectionString = db->connectionString();
    v.dbKind = db->kind();
    v.lineSum = v.grandTotal = 800;
    double worst = 0;
    std::printf("%-16s %10s %10s %10s\n", "member", "first ms", "median ms", "max ms");
    for (const QString& name : repairLayoutNames()) {
        std::vector<double> ms;
        double first = 0;
        for (int run = 0; run < 8; ++run) {
            QElapsedTimer t;
            t.start();
            // The document is built anew in each run, so layout is timed along with the export.
            // Each run overwrites the same PDF.
            RepairDocument doc(*repairLayout(name), v);
            if (!doc.report().exportPdf(dir.filePath(name + QStringLiteral(".pdf"))))
                return 1;
            const double e = t.nsecsElapsed() / 1e6;
            if (run == 0)
                first = e;
            else
                ms.push_back(e);
        }
        std::sort(ms.begin(), ms.end());
        // Gathers the slowest of the seven later runs over all slips; first runs are left out.
        worst = std::max(worst, ms.back());
        std::printf("%-16s %10.1f %10.1f %10.1f\n", qPrintable(name), first, ms[ms.size() / 2], ms.back());
    }
    // The target is only printed: a slower result still exits with 0.
    std::printf("slowest later run of any slip: %.1f ms (target under 50 ms)\n", worst);
    return 0;
}
