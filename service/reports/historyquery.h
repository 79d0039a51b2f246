#pragma once
// The repair history's list query and the fields of its rows.
#include "core/documents/pagedlist.h"
#include "core/frames/reportframe.h"

namespace tamra::service {

// Every column of the job header, in the stored order, then the customer's telephone.
QStringList historyFields();
// The job header's columns alone, as a select list of table t ("t.SERV_NO, t.PBILL, ...").
QString jobColumns(const QString& table);

enum class HistorySearchKind { CustomerName = 0, SerialNo = 1, JobNo = 2, Telephone = 3, Technician = 4 };
enum class HistoryDateBasis { Intake = 0, Return = 1 };

struct HistorySearch {
    bool searching = false; // "search" mode: the text is sought; "all": it is not
    HistorySearchKind searchKind = HistorySearchKind::CustomerName;
    QString text;
    HistoryDateBasis dateBasis = HistoryDateBasis::Intake;
    QString fromKey, toKey; // "yyyymmdd"
    QString officeNo;       // "" = every branch
};

// Jobs joined with their customer (a job whose customer has no register row is kept), the
// chosen column like "%text%", the chosen date's key in the range and the branch, in the order
// of that date and then of the job number, read a screenful at a time along that order.
tamra::documents::KeyPagedList::Query historyList(tamra::db::DbKind kind, const HistorySearch& search);
// The same list as one statement.
ReportQuery BuildHistoryQuery(tamra::db::DbKind kind, const HistorySearch& search);
// Every job whose customer name is exactly the given one, whatever its date or branch, in
// job-number order.
tamra::documents::KeyPagedList::Query historyByCustomerName(const QString& name);
// The one job row (with the telephone) and its part lines.
ReportQuery historyJob(const QString& servNo);
ReportQuery historyJobLines(const QString& servNo);

} // namespace tamra::service
