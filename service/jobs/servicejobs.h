#pragma once
// The repair job tables as the job form reads and writes them: the job list of a series as a
// range of the key, one job with its lines, tasks and customer, the numbering of a new job and
// the job save. Plain functions on the window's connection; every value a parameter.
#include "core/documents/numbering.h"
#include "core/documents/serieslist.h"
#include "platform/db.h"
#include "service/jobs/servicerules.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QWidget;

namespace tamra::service {

// Job numbers follow the numbering of every numbered document.
using tamra::documents::FirstNumberAnswer;
using tamra::documents::NumberingOutcome;
using tamra::documents::seriesEnd;
using tamra::documents::seriesHead;

// Where job numbers are stored.
inline const tamra::documents::NumberedTable kJobNumbers{QStringLiteral("service"), QStringLiteral("serv_no")};

// One row of service, in the column order of the table.
struct ServiceJob {
    QString serv_no, pbill, of_no, serv_date, cust_no, cust_name, cust_cre;
    double discount = 0;
    int tax = 7;
    QString type, brand, model, color, ser_no1, ser_no2, locate, status, damage, recieve_no, maker_no,
        maker_name;
    double maker_perc = 0, for_maker = 0;
    QString eval_date, fini_date, recv_date, due_date, next_date, next_time, next_serv;
    double sum = 0, sdisc = 0, stax = 0, total = 0;
    int process = 0;
    QString rem, rem2;
    double earnest = 0, service = 0, spart = 0;
    QString fp, f_ok, warn_term, warn_date, spr_no, type_business;
    int fg_ok = 0;
};

// A part or service line of a job (service1), as the parts grid shows it.
struct ServiceLine {
    qlonglong autoKey = 0;
    QString spr_no, descrip, u_name, attrib;
    double qty = 0, p_peru = 0, disc = 0, sum = 0, tax = 0;
};

// A task line (job).
struct ServiceTask {
    qlonglong jobAuto = 0;
    QString job_no, job_name;
};

// The customer row of a job.
struct ServiceCustomer {
    QString code, name, address1, address2, province, postcode, telephone, fax, location;
};

// The jobs of one series: serv_no in [head, seriesEnd(head)) with the head as its first
// characters, in key order. Empty texts mean no such job.
class JobSeriesList : public tamra::documents::SeriesList {
public:
    JobSeriesList(tamra::db::Connection& c, const QString& head) : SeriesList(c, kJobNumbers, head) {}
};

std::optional<ServiceJob> readServiceJob(tamra::db::Connection& c, const QString& number);
std::vector<ServiceLine> readServiceLines(tamra::db::Connection& c, const QString& number);
std::vector<ServiceTask> readServiceTasks(tamra::db::Connection& c, const QString& number);
std::optional<ServiceCustomer> readServiceCustomer(tamra::db::Connection& c, const QString& code);
// RecalcServiceTotals over the stored lines of the job.
ServiceTotals serviceTotalsOf(tamra::db::Connection& c, const QString& number, const QString& haveVat,
                              const QString& billDiscountText);

// The technician of that name in maker (the first one): code and commission percent; an
// unknown name gives an empty code and 0.
struct Technician {
    QString code;
    double percent = 0;
};
Technician technicianByName(tamra::db::Connection& c, const QString& name);
QStringList technicianNames(tamra::db::Connection& c);
QStringList brandNames(tamra::db::Connection& c);

// The highest stored job number of a series (documents::highestNumber over service).
tamra::documents::HighestNumber LastServiceNo(tamra::db::Connection& c, const QString& head);

// The first-number box of an empty series in the repair wording. Asked before the save's
// transaction begins.
FirstNumberAnswer askFirstServiceNo(QWidget* parent);
// The numbering messages of a failure in the repair wording, in the order the user sees them.
void showNumberingFailure(NumberingOutcome::Failure failure, QWidget* parent);

// Takes the next job number of the series inside the caller's transaction, serialised with
// every other writer of the series.
NumberingOutcome NextServiceNo(tamra::db::Connection& c, const QString& head, const FirstNumberAnswer& answer);

// Inserts a new job of the series in one transaction: number, billing key, row. On success the
// job carries its number and billing key. A database error (the key included) throws DbError
// and leaves nothing written.
NumberingOutcome insertServiceJob(tamra::db::Connection& c, ServiceJob& job, const QString& head,
                                  const FirstNumberAnswer& answer);
// Inserts the row as it stands, inside the caller's transaction.
void insertServiceJobRow(tamra::db::Connection& c, const ServiceJob& job);
// Rewrites every column but the number of the job's row (and its billing key first).
void updateServiceJob(tamra::db::Connection& c, ServiceJob& job);

// The columns of service the job form writes, in table order (FG_BILL excluded).
QStringList serviceJobColumns();
// Two readings of a job row hold the same values, the totals a save recomputes (sum, stax,
// total, for_maker) left out.
bool sameJobApartFromTotals(const ServiceJob& a, const ServiceJob& b);

} // namespace tamra::service
