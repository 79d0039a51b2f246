/*
 * Builds the SQL of the repair history, as paged list queries and as plain statements, and runs
 * none of it. The job columns, the join and the key are kept once in the anonymous namespace and
 * shared by the two lists and the single job, so their rows carry the same fields. Search values
 * travel as parameters, while table and column names come from fixed text.
 */
#include "historyquery.h"

#include "platform/sqldialect.h"

namespace tamra::service {

namespace {
// historyFields() and jobColumns() both walk this array, so names and selected values stay in
// step. The telephone is not in it: historyFields() and historyColumns() each append it, and it
// has to stay last in both.
const char* const kJobColumns[] = {
    "SERV_NO",   "PBILL",     "OF_NO",     "SERV_DATE", "CUST_NO",   "CUST_NAME", "CUST_CRE",  "DISCOUNT",
    "TAX",       "TYPE",      "BRAND",     "MODEL",     "COLOR",     "SER_NO1",   "SER_NO2",   "LOCATE",
    "STATUS",    "DAMAGE",    "RECIEVE_NO", "MAKER_NO", "MAKER_NAME", "MAKER_PERC", "FOR_MAKER", "EVAL_DATE",
    "FINI_DATE", "RECV_DATE", "DUE_DATE",  "NEXT_DATE", "NEXT_TIME", "NEXT_SERV", "SUM",       "SDISC",
    "STAX",      "TOTAL",     "PROCESS",   "REM",       "REM2",      "EARNEST",   "SERVICE",   "SPART",
    "FP",        "F_OK",      "WARN_TERM", "WARN_DATE", "SPR_NO",    "TYPE_BUSINESS", "FG_OK", "FG_BILL"};

const QString kHistoryKey = QStringLiteral("service.SERV_NO");

QString historyColumns() {
    return jobColumns(QStringLiteral("service")) + QStringLiteral(", customer.CUST_TEL");
}

QString historyFrom() {
    return QStringLiteral("service LEFT JOIN customer ON service.cust_no = customer.cust_no");
}

QString historySelect() {
    return QStringLiteral("SELECT %1 FROM %2").arg(historyColumns(), historyFrom());
}
} // namespace

QStringList historyFields() {
    QStringList out;
    for (const char* c : kJobColumns)
        out << QString::fromLatin1(c);
    out << QStringLiteral("CUST_TEL");
    return out;
}

QString jobColumns(const QString& table) {
    QStringList out;
    for (const char* c : kJobColumns)
        out << table + QLatin1Char('.') + QString::fromLatin1(c);
    return out.join(QStringLiteral(", "));
}

tamra::documents::KeyPagedList::Query historyList(tamra::db::DbKind kind, const HistorySearch& s) {
    // Indexed by HistorySearchKind, so the order must follow the enum: Telephone is 3 and picks
    // customer.cust_tel.
    static const char* const searchColumns[] = {"service.cust_name", "service.ser_no1", "service.serv_no",
                                                "customer.cust_tel", "service.maker_name"};
    const QString date = s.dateBasis == HistoryDateBasis::Intake ? QStringLiteral("service.serv_date")
                                                                  : QStringLiteral("service.recv_date");
    // In the order of the chosen date, then of the job number: the date's index serves a wide
    // range and a narrow one alike.
    tamra::documents::KeyPagedList::Query q{historyColumns(), historyFrom(), {}, {}, tamra::sql::dateKey(kind, date),
                                            kHistoryKey};
    // Each condition is added together with its parameters, because the ? marks are filled by
    // position. The text "ab" in a name search gives service.cust_name LIKE ? with %ab%. If no
    // condition is added, the joined text is empty.
    QStringList where;
    if (s.searching) {
        where << QString::fromLatin1(searchColumns[int(s.searchKind)]) + QStringLiteral(" LIKE ?");
        q.params << QStringLiteral("%") + s.text + QStringLiteral("%");
    }
    if (kind != tamra::db::DbKind::MySql) {
        where << dateKeyBetween(kind, date);
        q.params << s.fromKey << s.toKey;
        if (!s.officeNo.isEmpty()) {
            where << QStringLiteral("service.of_no = ?");
            q.params << s.officeNo;
        }
    }
    q.where = where.join(QStringLiteral(" AND "));
    return q;
}

ReportQuery BuildHistoryQuery(tamra::db::DbKind kind, const HistorySearch& search) {
    return historyList(kind, search).whole();
}

tamra::documents::KeyPagedList::Query historyByCustomerName(const QString& name) {
    // The members are filled by position: the empty fifth one is the order expression, which
    // leaves the key alone to sort the rows.
    return {historyColumns(), historyFrom(), QStringLiteral("service.cust_name = ?"), {tamra::db::emptyIfNull(name)},
            {}, kHistoryKey};
}

ReportQuery historyJob(const QString& servNo) {
    return {historySelect() + QStringLiteral(" WHERE service.serv_no = ?"), {tamra::db::emptyIfNull(servNo)}};
}

ReportQuery historyJobLines(const QString& servNo) {
    return {QStringLiteral("SELECT AUTO, SERV_NO, SPR_NO, DESCRIP, ATTRIB, QTY, U_NAME, WARN_TERM, WARN_DATE, P_PERU, "
                           "DISC, SUM, STK_POST, TAX_RATE, CUT_STOCK FROM service1 WHERE serv_no = ? ORDER BY auto"),
            {tamra::db::emptyIfNull(servNo)}};
}

} // namespace tamra::service
