/*
 * Splits a connection string into entries and joins them again, so a password can be masked for
 * display and put back on save, finds the database kind from the driver entry, and copies the open
 * jobs into the host's table. The string functions, except openHost, rest on entriesOf. The job
 * queries, jobColumns, jobsOf and publishJobs share one column order: serv_no, cust_name, process,
 * fini_date, total. jobsOf reads by position, so a change of that order has to reach all of them.
 */
#include "core/hostpublish.h"

#include <QSqlQuery>

#include <algorithm>
#include <optional>

namespace tamra::hostpublish {

using tamra::db::Connection;
using tamra::db::DbKind;
using tamra::db::emptyIfNull;

namespace {

// One "KEY=value" entry of a connection string, its value as written (braces kept).
struct Entry {
    QString key, value;
    // Tells "KEY=" from a bare "KEY", so joined writes each back in its own form.
    bool hasValue = false;
};

// The entries of an ODBC connection string: ";" ends an entry except inside a braced value,
// where "}}" stands for one "}".
std::vector<Entry> entriesOf(const QString& text) {
    std::vector<Entry> out;
    Entry current;
    // Points at the member being filled. finish assigns current in place and must then set this
    // back to the key, or the next entry's name would land in the value.
    QString* part = &current.key;
    bool braced = false;
    const auto finish = [&] {
        // Drops the blank pieces that ";;" or a closing ";" leave behind.
        if (!current.key.trimmed().isEmpty() || current.hasValue)
            out.push_back(current);
        current = Entry();
        part = &current.key;
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (braced) {
            *part += ch;
            if (ch == QLatin1Char('}')) {
                // Both braces are copied, since the value is kept as written. In "{a}}b;c}" the
                // pair stays in the value, the ";" does too, and only the last brace ends the
                // quoting.
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('}'))
                    *part += text.at(++i);
                else
                    braced = false;
            }
        } else if (ch == QLatin1Char(';')) {
            finish();
        } else if (ch == QLatin1Char('=') && part == &current.key) {
            current.hasValue = true;
            part = &current.value;
        } else {
            if (ch == QLatin1Char('{') && part == &current.value && current.value.trimmed().isEmpty())
                braced = true;
            *part += ch;
        }
    }
    // The last entry needs no ";" after it; an unclosed brace runs to the end of the text.
    finish();
    return out;
}

// Every entry gets a closing ";", so "A=1;B" comes back as "A=1;B;".
QString joined(const std::vector<Entry>& entries) {
    QString out;
    for (const Entry& e : entries)
        out += e.hasValue ? e.key + QLatin1Char('=') + e.value + QLatin1Char(';') : e.key + QLatin1Char(';');
    return out;
}

bool isPassword(const Entry& e) {
    const QString k = e.key.trimmed();
    return e.hasValue && (k.compare(QLatin1String("PWD"), Qt::CaseInsensitive) == 0 ||
                          k.compare(QLatin1String("PASSWORD"), Qt::CaseInsensitive) == 0);
}

// A value without its braces.
QString unbraced(const QString& value) {
    // "{a}}b}" gives "a}b"; a value without outer braces is only trimmed.
    const QString v = value.trimmed();
    if (v.startsWith(QLatin1Char('{')) && v.endsWith(QLatin1Char('}')) && v.size() >= 2)
        return v.mid(1, v.size() - 2).replace(QStringLiteral("}}"), QStringLiteral("}"));
    return v;
}

// The first DRIVER entry counts. Lower case lets hostKind compare with plain lower-case words.
QString driverOf(const QString& connectionString) {
    for (const Entry& e : entriesOf(connectionString))
        if (e.key.trimmed().compare(QLatin1String("DRIVER"), Qt::CaseInsensitive) == 0)
            return unbraced(e.value).toLower();
    return {};
}

ReportQuery jobsQuery(const char* table) {
    return {QStringLiteral("SELECT serv_no, cust_name, process, fini_date, total FROM %1 WHERE process < 4 "
                           "ORDER BY serv_no")
                .arg(QLatin1String(table)),
            {}};
}

// Rows per insert: five values a row, below MS SQL Server's 2100 parameters of one statement.
constexpr int kRowsPerInsert = 400;

} // namespace

QString maskedConnectionString(const QString& connectionString) {
    std::vector<Entry> entries = entriesOf(connectionString);
    for (Entry& e : entries)
        if (isPassword(e))
            e.value = PasswordMask;
    return joined(entries);
}

QString connectionStringToSave(const QString& edited, const QString& stored) {
    std::vector<Entry> entries = entriesOf(edited);
    const bool masked = std::any_of(entries.begin(), entries.end(), [](const Entry& e) {
        return isPassword(e) && unbraced(e.value) == PasswordMask;
    });
    // Without a mask the edited text is stored exactly as typed, not rebuilt through joined.
    if (!masked)
        return edited;
    // When the stored string has several password entries, the last one is kept.
    std::optional<Entry> kept;
    for (const Entry& e : entriesOf(stored))
        if (isPassword(e))
            kept = e;
    std::vector<Entry> out;
    for (Entry& e : entries) {
        if (!isPassword(e))
            out.push_back(e);
        else if (kept) {
            // Copied with its braces, because joined adds no quoting: stored "PWD={x;y}" must not
            // come back as "PWD=x;y", which would split at the ";".
            e.value = kept->value;
            out.push_back(e);
        }
    }
    return joined(out);
}

DbKind hostKind(const QString& connectionString) {
    const QString driver = driverOf(connectionString);
    if (driver.contains(QLatin1String("sqlite")))
        return DbKind::Sqlite;
    if (driver.contains(QLatin1String("postgres")))
        return DbKind::Postgres;
    if (driver.contains(QLatin1String("sql server")) || driver.contains(QLatin1String("freetds")))
        return DbKind::MsSql;
    if (driver.contains(QLatin1String("mysql")))
        return DbKind::MySql;
    return DbKind::Unknown;
}

std::unique_ptr<Connection> openHost(const QString& connectionString) {
    return std::make_unique<Connection>(connectionString, hostKind(connectionString));
}

std::vector<ReportColumn> jobColumns() {
    return {{QStringLiteral("serv_no"), QStringLiteral("รหัสการซ่อม"), {}},
            {QStringLiteral("cust_name"), QStringLiteral("ชื่อลูกค้า"), {}},
            {QStringLiteral("process"), QStringLiteral("สถานะ"), {}},
            {QStringLiteral("fini_date"), QStringLiteral("วันซ่อมเสร็จ"), {}},
            {QStringLiteral("total"), QStringLiteral("จำนวนเงิน"), QStringLiteral("###,###,##0.00")}};
}

ReportQuery openJobsQuery() {
    return jobsQuery("service");
}

ReportQuery hostJobsQuery() {
    return jobsQuery("send_report");
}

// A value that is null or not a number becomes 0, and a process of 0 counts as open in
// publishJobs.
std::vector<Job> jobsOf(const ResultModel& list) {
    std::vector<Job> out;
    out.reserve(size_t(list.rowsRead()));
    for (int r = 0; r < list.rowsRead(); ++r) {
        const QVariantList& row = list.row(r);
        out.push_back({row.value(0).toString(), row.value(1).toString(), row.value(2).toInt(),
                       row.value(3).toString(), row.value(4).toDouble()});
    }
    return out;
}

void publishJobs(Connection& host, const std::vector<Job>& jobs, const std::function<void(int)>& progress) {
    // Begun before the DELETE, so that emptying and refilling are committed together. With no open
    // jobs the table is simply left empty.
    tamra::db::Transaction tx(host);
    host.exec(QStringLiteral("DELETE FROM send_report"));
    std::vector<const Job*> open;
    for (const Job& j : jobs)
        if (j.process < 4)
            open.push_back(&j);
    // With 900 open jobs the batches are 0-400, 400-800 and 800-900, and progress gets 400, 800
    // and 900.
    for (size_t from = 0; from < open.size(); from += kRowsPerInsert) {
        const size_t to = std::min(open.size(), from + kRowsPerInsert);
        QStringList rows;
        QVariantList params;
        for (size_t i = from; i < to; ++i) {
            const Job& j = *open[i];
            rows << QStringLiteral("(?, ?, ?, ?, ?)");
            params << emptyIfNull(j.serv_no) << emptyIfNull(j.cust_name) << j.process << emptyIfNull(j.fini_date)
                   << j.total;
        }
        host.exec(QStringLiteral("INSERT INTO send_report (serv_no, cust_name, process, fini_date, total) VALUES ") +
                      rows.join(QStringLiteral(", ")),
                  params);
        // Runs before the commit: the full count does not yet mean the rows are published.
        if (progress)
            progress(int(to));
    }
    tx.commit();
}

} // namespace tamra::hostpublish
