#pragma once
// Publishing the open repair jobs to the host database, from which a web site shows them: the
// host's connection string as the windows show and save it, the job lists, and the snapshot
// that replaces the host's table send_report whole.
#include "core/frames/reportframe.h"
#include "platform/db.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace tamra::hostpublish {

// What stands for a password wherever a connection string is shown.
inline const QString PasswordMask = QStringLiteral("********");

// The string with the value of each password entry ("PWD", "Password", any letter case, a
// braced value included) replaced by PasswordMask.
QString maskedConnectionString(const QString& connectionString);
// The string a save stores: the edited one, except that a password entry whose value is still
// the mask keeps the stored string's password (no password when the stored string has none).
QString connectionStringToSave(const QString& edited, const QString& stored);
// The database kind named by the string's driver; Unknown when it names none this program knows.
tamra::db::DbKind hostKind(const QString& connectionString);
// A connection to the host; isOpen() tells whether it was reached.
std::unique_ptr<tamra::db::Connection> openHost(const QString& connectionString);

// One published job: the five columns of send_report.
struct Job {
    QString serv_no, cust_name;
    int process = 0;
    QString fini_date;
    double total = 0;
};
// The grid's columns of both job lists.
std::vector<ReportColumn> jobColumns();
// The jobs not yet returned (process below 4) of the business database's service table, or of
// the host's send_report, in job-number order.
ReportQuery openJobsQuery();
ReportQuery hostJobsQuery();
// The jobs a list holds.
std::vector<Job> jobsOf(const ResultModel& list);

// Replaces every row of send_report with the jobs (a returned job, process 4 or above, is never
// published) in one transaction of the host, the rows written in batches; progress(written) as
// they go. Throws DbError with the host's rows as they were when any step fails.
void publishJobs(tamra::db::Connection& host, const std::vector<Job>& jobs,
                 const std::function<void(int)>& progress = {});

} // namespace tamra::hostpublish
