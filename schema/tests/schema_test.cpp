/*
 * Checks that the installation scripts give the layouts, defaults, delivered rows and indexes the
 * program relies on. An inventory lists the columns of each table in a short notation, and the
 * catalog of a live database is read back into the same notation, so a difference shows up as two
 * unlike lines of text. The parameterised tests run once per database kind, on a database that the
 * fixture creates for them, while the local-file tests open their own files in a temporary
 * directory. The MS SQL Server scripts are compared as text only, against the SQLite scripts
 * rewritten by a list of type replacements.
 */
#include "inventory.h"

#include "platform/sqldialect.h"
#include "schema/installation.h"
#include "tests/support/testsupport.h"

#include <QMap>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tamra;
using tamra::db::DbKind;

namespace {

// One column in the notation shared by the inventory and the database readers. Both sides are
// turned into this form and then into text, so a new type letter has to be added to the inventory
// and to both branches of describe.
struct Column {
    QString name;
    QString type; // Vn, T, I, D, ID, B
    // describe can append NOTNULL or NULLABLE here. The inventory does not use these marks, which
    // is what makes the comparison fail.
    QString key;  // "", "PK", "UNIQUE"
};

// Splits text such as "PROV_NO V1 PK, PROV_NAME V400" into {PROV_NO, V1, PK} and {PROV_NAME, V400,
// ""}. The order of the columns is kept because the tests compare it.
std::vector<Column> parseInventory(const std::string& text) {
    std::vector<Column> out;
    for (const QString& item : QString::fromStdString(text).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // simplified() trims the item and folds runs of blanks into one, so splitting on a single
        // space gives no empty parts.
        const QStringList parts = item.simplified().split(QLatin1Char(' '));
        // value() returns an empty string past the end of the list, which is how a column without
        // a key gets its empty key.
        out.push_back({parts.value(0), parts.value(1), parts.value(2)});
    }
    return out;
}

// Names are lowered because PostgreSQL folds unquoted names to lower case while SQLite keeps the
// spelling of the script. Types and keys are compared as they stand.
QStringList notation(const std::vector<Column>& columns) {
    QStringList out;
    for (const Column& c : columns)
        out << (c.name.toLower() + QLatin1Char(' ') + c.type +
                (c.key.isEmpty() ? QString() : QLatin1Char(' ') + c.key));
    return out;
}

QString sqliteType(const QString& declared, bool autoIncrement) {
    const QString t = declared.toUpper();
    static const QRegularExpression varchar(QStringLiteral("^VARCHAR\\((\\d+)\\)$"));
    if (const auto m = varchar.match(t); m.hasMatch())
        return QLatin1Char('V') + m.captured(1);
    if (t == QLatin1String("TEXT"))
        return QStringLiteral("T");
    if (t == QLatin1String("INTEGER"))
        return autoIncrement ? QStringLiteral("ID") : QStringLiteral("I");
    if (t == QLatin1String("DOUBLE PRECISION"))
        return QStringLiteral("D");
    if (t == QLatin1String("BLOB"))
        return QStringLiteral("B");
    return QStringLiteral("?") + declared;
}

// The columns of a table as the database reports them, in the same notation as the inventory.
// A key column that accepts NULL, or another column that refuses it, is marked so that it differs.
std::vector<Column> describe(db::Connection& c, const QString& table) {
    std::vector<Column> out;
    if (c.kind() == DbKind::Sqlite) {
        const QString create =
            c.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"),
                     {table})
                .toString();
        QStringList unique;
        // Origin 'u' selects the indexes SQLite made for UNIQUE constraints. Those made by a
        // CREATE INDEX statement, unique or not, have origin 'c' and do not mark a column.
        QSqlQuery ix =
            c.exec(QStringLiteral("SELECT name FROM pragma_index_list(?) WHERE origin = 'u'"), {table});
        QStringList uniqueIndexes;
        while (ix.next())
            uniqueIndexes << ix.value(0).toString();
        for (const QString& name : uniqueIndexes) {
            QSqlQuery info = c.exec(QStringLiteral("SELECT name FROM pragma_index_info(?)"), {name});
            // For a constraint over several columns, each of them is marked UNIQUE on its own.
            while (info.next())
                unique << info.value(0).toString().toLower();
        }
        // "notnull" is quoted because NOTNULL is an operator keyword in SQLite. Ordering by cid
        // gives the order of declaration.
        QSqlQuery q = c.exec(
            QStringLiteral("SELECT name, type, \"notnull\", pk FROM pragma_table_info(?) ORDER BY cid"),
            {table});
        while (q.next()) {
            const QString name = q.value(0).toString();
            // pk is the position of the column within the primary key, counted from 1, and 0 for a
            // column outside it, so every part of a composite key passes this test.
            const bool pk = q.value(3).toInt() > 0;
            const bool notNull = q.value(2).toInt() != 0;
            Column col{
                name,
                sqliteType(q.value(1).toString(), pk && create.contains(QLatin1String("AUTOINCREMENT"))),
                {}};
            // An auto-increment column gets no PK mark, since ID already implies the key and the
            // inventory writes it without one.
            if (pk && col.type != QLatin1String("ID"))
                col.key = QStringLiteral("PK");
            else if (unique.contains(name.toLower()))
                col.key = QStringLiteral("UNIQUE");
            // Key columns are expected to be NOT NULL and all others to accept NULL. A plain text
            // column declared NOT NULL has notNull true and no key, so it becomes "T NOTNULL" and
            // differs from the inventory's "T". The ID column is exempt.
            if (notNull != (pk || !col.key.isEmpty()) && !(pk && col.type == QLatin1String("ID")))
                col.key += notNull ? QStringLiteral(" NOTNULL") : QStringLiteral(" NULLABLE");
            out.push_back(col);
        }
        return out;
    }
    QMap<QString, QString> keys;
    // Constraint names can repeat in another schema, so the join also compares the schema. The
    // table name is lowered because information_schema holds unquoted names in lower case.
    QSqlQuery k =
        c.exec(QStringLiteral(
                   "SELECT kcu.column_name, tc.constraint_type FROM information_schema.table_constraints tc "
                   "JOIN information_schema.key_column_usage kcu ON kcu.constraint_name = tc.constraint_name "
                   "AND kcu.table_schema = tc.table_schema "
                   "WHERE tc.table_schema = current_schema() AND tc.table_name = ? "
                   "AND tc.constraint_type IN ('PRIMARY KEY', 'UNIQUE')"),
               {table.toLower()});
    while (k.next())
        keys[k.value(0).toString()] = k.value(1).toString() == QLatin1String("UNIQUE")
                                          ? QStringLiteral("UNIQUE")
                                          : QStringLiteral("PK");
    QSqlQuery q = c.exec(
        QStringLiteral("SELECT column_name, data_type, character_maximum_length, is_nullable, is_identity "
                       "FROM information_schema.columns WHERE table_schema = current_schema() "
                       "AND table_name = ? ORDER BY ordinal_position"),
        {table.toLower()});
    while (q.next()) {
        const QString name = q.value(0).toString();
        const QString dataType = q.value(1).toString();
        QString type;
        // Identity is tested before the data type, because an identity column also reports an
        // integer type and would otherwise come out as I.
        if (q.value(4).toString() == QLatin1String("YES"))
            type = QStringLiteral("ID");
        else if (dataType == QLatin1String("character varying"))
            type = QLatin1Char('V') + q.value(2).toString();
        else if (dataType == QLatin1String("text"))
            type = QStringLiteral("T");
        else if (dataType == QLatin1String("integer"))
            type = QStringLiteral("I");
        else if (dataType == QLatin1String("double precision"))
            type = QStringLiteral("D");
        else if (dataType == QLatin1String("bytea"))
            type = QStringLiteral("B");
        else
            type = QStringLiteral("?") + dataType;
        Column col{name, type, type == QLatin1String("ID") ? QString() : keys.value(name)};
        const bool notNull = q.value(3).toString() == QLatin1String("NO");
        // This looks in the map and not at col.key, which is empty for an ID column. An identity
        // column that is the primary key therefore counts as a key and gets no NOTNULL mark.
        const bool key = keys.contains(name);
        if (notNull != key)
            col.key += notNull ? QStringLiteral(" NOTNULL") : QStringLiteral(" NULLABLE");
        out.push_back(col);
    }
    return out;
}

// Leaves out SQLite's internal tables, such as sqlite_sequence, which appears as soon as a table
// uses AUTOINCREMENT. Sorting after lowering gives the same order whatever the server's collation.
QStringList tableNames(db::Connection& c) {
    QStringList names;
    QSqlQuery q =
        c.kind() == DbKind::Sqlite
            ? c.exec(QStringLiteral(
                  "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"))
            : c.exec(QStringLiteral(
                  "SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema()"));
    while (q.next())
        names << q.value(0).toString().toLower();
    names.sort();
    return names;
}

// Checks in both directions: each listed table must have exactly its columns, and the database
// must hold no table outside the list. A missing table gives an empty description and so fails as
// well. The checks are EXPECT, so one run reports all the tables that differ.
void expectTables(db::Connection& c, const std::vector<test::inventory::InventoryTable>& tables) {
    QStringList expectedNames;
    for (const auto& t : tables) {
        const QString name = QString::fromUtf8(t.name);
        expectedNames << name.toLower();
        EXPECT_EQ(notation(describe(c, name)).join(QStringLiteral(", ")).toStdString(),
                  notation(parseInventory(t.columns)).join(QStringLiteral(", ")).toStdString())
            << "table " << t.name;
    }
    expectedNames.sort();
    EXPECT_EQ(tableNames(c).join(QLatin1Char(' ')).toStdString(),
              expectedNames.join(QLatin1Char(' ')).toStdString());
}

// Returns the first row with its values joined by bars, for example "1|000|0". NULL and an empty
// text look the same in the result, and a query without rows gives an empty string.
QString rowText(db::Connection& c, const QString& sql, const QVariantList& params = {}) {
    QSqlQuery q = c.exec(sql, params);
    QStringList values;
    if (q.next())
        for (int i = 0; i < q.record().count(); ++i)
            values << q.value(i).toString();
    return values.join(QLatin1Char('|'));
}

class SchemaTest : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        // Returning here leaves both pointers null. The test bodies use the connection without
        // checking it, so they must not run in this case.
        if (tamra::test::skipWithoutServer(GetParam()))
            return;
        database = test::TestDatabase::create(GetParam());
        c = database->connect();
        // A fatal failure in SetUp keeps GoogleTest from running the test body.
        ASSERT_TRUE(c->isOpen());
    }
    // Members are destroyed in reverse order, so the connection goes before the database it was
    // opened on. Keep this order.
    std::unique_ptr<test::TestDatabase> database;
    std::unique_ptr<db::Connection> c;
};

} // namespace

TEST_P(SchemaTest, EveryTableHasItsColumnsInOrderWithTheirTypesAndKeys) {
    expectTables(*c, test::inventory::business);
}

// A row given only its key: texts are '' and numbers 0 (not NULL), the auto-increment key numbers it.
// A document, job or register code is refused the second time; tables without a key take duplicates.
TEST_P(SchemaTest, NewRowsTakeTheDefaultsAndKeysRefuseDuplicates) {
    for (const auto& t : test::inventory::business) {
        const QString table = QString::fromUtf8(t.name);
        const std::vector<Column> columns = parseInventory(t.columns);
        QStringList names;
        QVariantList values;
        bool keyed = false;
        // Every key column gets a value, so a composite key is complete. The text "k" is one
        // character long and fits even a V1 column.
        for (const Column& col : columns) {
            if (col.key.isEmpty())
                continue;
            names << col.name;
            values << (col.type == QLatin1String("I") ? QVariant(7) : QVariant(QStringLiteral("k")));
            keyed = true;
        }
        // An INSERT needs at least one column. For a table without keys the first column is used,
        // or the second when the first is the ID, which the database must number itself.
        if (names.isEmpty()) {
            const Column& first =
                columns.front().type == QLatin1String("ID") ? columns.at(1) : columns.front();
            names << first.name;
            values << (first.type.startsWith(QLatin1Char('V')) ? QVariant(QStringLiteral("k")) : QVariant(7));
        }
        // Removes the delivered rows, so that the SELECT below can only return the row inserted
        // here.
        c->exec(QStringLiteral("DELETE FROM %1").arg(table));
        const QString insert =
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(table, names.join(QStringLiteral(", ")),
                     QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
        c->exec(insert, values);
        QSqlQuery q = c->exec(QStringLiteral("SELECT * FROM %1").arg(table));
        ASSERT_TRUE(q.next()) << t.name;
        // The values are read by position from SELECT *, so the count has to match before the loop
        // may index the row.
        ASSERT_EQ(q.record().count(), int(columns.size())) << t.name;
        for (int i = 0; i < int(columns.size()); ++i) {
            const Column& col = columns[i];
            const QVariant v = q.value(i);
            const std::string where = (table + QLatin1Char('.') + col.name).toStdString();
            // Columns that were given a value say nothing about defaults.
            if (names.contains(col.name))
                continue;
            if (col.type == QLatin1String("ID"))
                EXPECT_GT(v.toLongLong(), 0) << where;
            else if (col.type == QLatin1String("I") || col.type == QLatin1String("D"))
                EXPECT_TRUE(!v.isNull() && v.toDouble() == 0.0)
                    << where << " holds " << v.toString().toStdString();
            else
                EXPECT_TRUE(!v.isNull() && v.toString().isEmpty())
                    << where << " holds " << v.toString().toStdString();
        }
        // Repeats the very same INSERT: a key must refuse it, while a table without one must store
        // the row twice.
        if (keyed)
            EXPECT_THROW(c->exec(insert, values), db::DbError) << t.name;
        else
            EXPECT_NO_THROW(c->exec(insert, values)) << t.name;
    }
}

TEST_P(SchemaTest, DeliveredRowsHoldUsableSettingsAndEmptyCounters) {
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM Sorvigsys")).toInt(), 1);
    EXPECT_EQ(rowText(*c, QStringLiteral("SELECT OF_ID, OF_NO, LANGQUE, OS, OF_VERSION FROM Sorvigsys")),
              QStringLiteral("1|000|0|0|558"));
    EXPECT_FALSE(c->scalar(QStringLiteral("SELECT OF_NAME FROM Sorvigsys")).toString().trimmed().isEmpty());
    // The settings windows show these as list positions: each must be one digit.
    const QStringList choices{"LINE1",    "LINE2",     "LINE3",       "LINE4",         "LINE5",
                              "LINE6",    "VIEW1",     "COM_PORT",    "SKIN_BUSINESS", "HAVE_VAT",
                              "TYPE_VAT", "PACK",      "POS_CHK_STK", "POS_PRINT",     "HIDE_DATE",
                              "OS",       "LANGQUE",   "FG_STOCK",    "pos_confirm",   "auto_mix",
                              "pos_pass", "AUTO_PILOT"};
    // A NULL or an empty value has no digit and fails too, as does a value such as "10".
    static const QRegularExpression digit(QStringLiteral("^[0-9]$"));
    for (const QString& col : choices)
        EXPECT_TRUE(
            digit.match(c->scalar(QStringLiteral("SELECT %1 FROM Sorvigsys").arg(col)).toString()).hasMatch())
            << col.toStdString();
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(c->scalar(QStringLiteral("SELECT PREFIX%1 FROM Sorvigsys").arg(i)).toString().size(), 4)
            << i;
    // Prefixes 5 and 6 must be delivered alike, and so must 7 and 8.
    EXPECT_EQ(rowText(*c, QStringLiteral("SELECT PREFIX5, PREFIX7 FROM Sorvigsys")),
              rowText(*c, QStringLiteral("SELECT PREFIX6, PREFIX8 FROM Sorvigsys")));

    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM servsys")).toInt(), 1);
    // Both tables were just counted as holding one row, so the cross join gives a single row. It
    // requires that servsys carries the same number as Sorvigsys and that f_per1 equals HAVE_VAT.
    EXPECT_EQ(rowText(*c, QStringLiteral("SELECT s.of_id, s.of_no, s.f_per1 FROM servsys s, Sorvigsys o")),
              rowText(*c, QStringLiteral("SELECT 1, OF_NO, HAVE_VAT FROM Sorvigsys")));
    const QStringList servsys =
        rowText(*c, QStringLiteral("SELECT prefix1, prefix2, catagory, paper, paper1, paper2 FROM servsys"))
            .split(QLatin1Char('|'));
    EXPECT_EQ(servsys.at(0).size(), 4);
    EXPECT_EQ(servsys.at(1).size(), 4);
    // The size check is needed because contains() also accepts an empty text and longer runs such
    // as "12".
    EXPECT_TRUE(QStringLiteral("0123").contains(servsys.at(2)) && servsys.at(2).size() == 1);
    // Positions 3 to 5 are paper, paper1 and paper2. Text that is not a number converts to 0 and
    // falls outside the range.
    for (int i = 3; i < 6; ++i)
        EXPECT_TRUE(servsys.at(i).toInt() >= 1 && servsys.at(i).toInt() <= 8) << i;

    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM que")).toInt(), 1);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT que_id FROM que")).toInt(), 1);
    // Ten empty columns joined by bars give exactly nine bars, so any counter that already holds a
    // value breaks the match.
    EXPECT_EQ(rowText(*c, QStringLiteral(
                              "SELECT que_inv_n, que_inv_v, que_ord_n, que_ord_v, que_quo2_n, que_quo2_v, "
                              "que_quo_n, que_quo_v, que_srv_n, que_srv_v FROM que")),
              QString(9, QLatin1Char('|')));

    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM scale")).toInt(), 1);
    EXPECT_EQ(rowText(*c, QStringLiteral("SELECT SCALE1, SCALE2, SCALE3, SCALE4, SCALE5 FROM scale")),
              QStringLiteral("1|6|12|24|48"));
    // The quick-sale buttons come blank and are only ever updated: twenty keys "001" to "020".
    EXPECT_EQ(rowText(*c, QStringLiteral("SELECT COUNT(*), MIN(DE_NO), MAX(DE_NO), COUNT(DISTINCT DE_SHOW) "
                                         "FROM declare_product")),
              QStringLiteral("20|001|020|20"));
    // The Thai label is bound as a parameter and not written into the SQL text, which avoids any
    // difference in how the dialects write Unicode literals.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM declare_product WHERE DE_ALIASE = ? "
                                       "AND DE_PRO_NO = '' AND DE_PRO_NAME = ''"),
                        {QStringLiteral("ว่าง")})
                  .toInt(),
              20);
    // No user is delivered: the first administrator is created by the set-up.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM market")).toInt(), 0);
}

// The queries written through the dialect functions must reach the indexes: the lot balance sums,
// the date-key and series filters and the lines of a document.
TEST_P(SchemaTest, FrequentQueriesUseTheirIndexes) {
    const DbKind k = GetParam();
    // PostgreSQL chooses a plan from table statistics, and on nearly empty tables it would prefer
    // a sequential scan. It therefore gets 3000 rows per table here, while SQLite is asked with
    // the tables as they were delivered.
    if (k == DbKind::Postgres) {
        // The remainder spreads the rows over four series, seven lots and fifty products: g = 1
        // gives document TINV2000001, product P1 and lot L1.
        c->exec(QStringLiteral(
            "INSERT INTO invoice1 (inv_no, pro_no, attrib, stk_post, pro_qty, inv_date) "
            "SELECT 'TINV' || (g % 4 + 1) || lpad(g::text, 6, '0'), 'P' || (g % 50), 'L' || (g % 7), "
            "1, 1, '01/01/2568' FROM generate_series(1, 3000) g"));
        // Dates are stored as day/month/year text: g = 1 gives 02/02/2568. Text in this form does
        // not sort by time, which is why the queries filter on a date key instead.
        c->exec(QStringLiteral(
            "INSERT INTO invoice (inv_no, inv_date) SELECT 'TINV' || (g % 4 + 1) || lpad(g::text, 6, '0'), "
            "lpad((g % 28 + 1)::text, 2, '0') || '/' || lpad((g % 12 + 1)::text, 2, '0') || '/2568' "
            "FROM generate_series(1, 3000) g"));
        c->exec(
            QStringLiteral("INSERT INTO order1 (inv_no, pro_no, attrib, stk_post, pro_qty) "
                           "SELECT 'TREC3' || lpad(g::text, 6, '0'), 'P' || (g % 50), 'L' || (g % 7), 2, 5 "
                           "FROM generate_series(1, 3000) g"));
        c->exec(QStringLiteral("INSERT INTO service1 (serv_no, spr_no, attrib, qty) "
                               "SELECT 'TSRV1' || lpad(g::text, 6, '0'), 'P' || (g % 50), 'L' || (g % 7), 1 "
                               "FROM generate_series(1, 3000) g"));
        // All these dates lie in 2567, so the service query below, which starts at 25680101,
        // selects none of the rows.
        c->exec(QStringLiteral(
            "INSERT INTO service (serv_no, serv_date) SELECT 'TSRV1' || lpad(g::text, 6, '0'), "
            "lpad((g % 28 + 1)::text, 2, '0') || '/' || lpad((g % 12 + 1)::text, 2, '0') || '/2567' "
            "FROM generate_series(1, 3000) g"));
        c->exec(QStringLiteral("INSERT INTO customer (cust_no, cust_name) SELECT 'C' || g, 'Name ' || (g % 97) "
                               "FROM generate_series(1, 3000) g"));
        // The statistics must be collected after the inserts, or the planner would not know of the
        // new rows.
        c->exec(QStringLiteral("ANALYZE"));
        // This only makes sequential scans look very expensive. A query that cannot use any index
        // still shows one in its plan and fails the check. The setting belongs to the session, so
        // the EXPLAIN statements have to use this same connection.
        c->exec(QStringLiteral("SET enable_seqscan = off"));
    }
    struct Case {
        QString sql;
        QString index;
        bool covering = false; // the sums are answered from the index alone (checked on SQLite)
        QVariantList params = {};
    };
    // An index on an expression is used only when the query contains the same expression, so the
    // text comes from the dialect function and is not written by hand here.
    const QString dk = sql::dateKey(k, QStringLiteral("inv_date"));
    std::vector<Case> cases{
        {QStringLiteral("SELECT COALESCE(SUM(pro_qty), 0) FROM invoice1 WHERE pro_no = 'P1' AND attrib = 'L' "
                        "AND stk_post = 1"),
         QStringLiteral("ix_invoice1_lot"), true},
        {QStringLiteral("SELECT COALESCE(SUM(pro_qty), 0) FROM order1 WHERE pro_no = 'P1' AND attrib = 'L' "
                        "AND stk_post = 2"),
         QStringLiteral("ix_order1_lot"), true},
        {QStringLiteral("SELECT COALESCE(SUM(qty), 0) FROM service1 WHERE spr_no = 'P1' AND attrib = 'L'"),
         QStringLiteral("ix_service1_lot"), true},
        {QStringLiteral("SELECT inv_no FROM invoice WHERE %1 BETWEEN '25680101' AND '25680131'").arg(dk),
         QStringLiteral("ix_invoice_date")},
        {QStringLiteral("SELECT serv_no FROM service WHERE %1 >= '25680101'")
             .arg(sql::dateKey(k, QStringLiteral("serv_date"))),
         QStringLiteral("ix_service_date")},
        {QStringLiteral("SELECT COUNT(*) FROM invoice WHERE %1 = 'TINV1'")
             .arg(sql::substr(k, QStringLiteral("inv_no"), 1, 5)),
         QStringLiteral("ix_invoice_ser")},
        {QStringLiteral("SELECT * FROM invoice1 WHERE inv_no = 'TINV1000001' ORDER BY auto"),
         QStringLiteral("ix_invoice1_doc")},
    };
    // The registers' lookups: a code whatever its case, a name prefix, a row's place in name order.
    const auto sameCode = sql::equalsIgnoringCase(k, QStringLiteral("cust_no"), QStringLiteral("c1"));
    // The condition and its parameters come from the dialect function as a pair and must be passed
    // on together.
    cases.push_back({QStringLiteral("SELECT cust_name FROM customer WHERE ") + sameCode.sql,
                     QStringLiteral("ux_customer_code"), false, sameCode.params});
    const auto prefix = sql::startsWithIgnoringCase(k, QStringLiteral("cust_name"), QStringLiteral("so"));
    cases.push_back({QStringLiteral("SELECT cust_no, cust_name FROM customer WHERE ") + prefix.sql,
                     QStringLiteral("ix_customer_name_ci"), true, prefix.params});
    const auto before = sql::before(k, QStringLiteral("cust_name"), QStringLiteral("cust_no"),
                                    QStringLiteral("Som"), QStringLiteral("C1"));
    // The space after the name is part of the check. Without it, a plan that uses
    // ix_customer_name_ci would also contain the expected text.
    cases.push_back({QStringLiteral("SELECT COUNT(*) FROM customer WHERE ") + before.sql,
                     QStringLiteral("ix_customer_name "), true, before.params});
    for (const Case& cs : cases) {
        QSqlQuery q = c->exec(
            (k == DbKind::Sqlite ? QStringLiteral("EXPLAIN QUERY PLAN ") : QStringLiteral("EXPLAIN ")) +
            cs.sql,
            cs.params);
        QStringList plan;
        // SQLite returns several columns and has the description in the last one, while PostgreSQL
        // returns a single column, so the last column fits both.
        while (q.next())
            plan << q.value(q.record().count() - 1).toString();
        // A covering case on SQLite expects, for example, "COVERING INDEX ix_order1_lot". On
        // PostgreSQL the index name alone is enough.
        const QString expected =
            (cs.covering && k == DbKind::Sqlite ? QStringLiteral("COVERING INDEX ") : QString()) + cs.index;
        EXPECT_TRUE(plan.join(QLatin1Char('\n')).contains(expected))
            << cs.sql.toStdString() << "\n"
            << plan.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_P(SchemaTest, HostTableHasItsColumns) {
    // This test needs a database without the business tables, since expectTables also fails on any
    // table outside the host list. The one made by the fixture is not used.
    auto host = test::TestDatabase::create(GetParam(), false);
    auto h = host->connect();
    h->execScript(install::hostSchema(GetParam()));
    expectTables(*h, test::inventory::host);
}

// GoogleTest adds the label to the test name, so labels must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, SchemaTest, testing::ValuesIn(test::testedKinds()),
                         [](const testing::TestParamInfo<DbKind>& info) {
                             return test::kindLabel(info.param);
                         });

TEST(LocalFiles, WorkingFileHasTheBusinessLayoutsAndItsDeliveredRows) {
    // Declared before the connection, so the file is closed before the directory is removed.
    QTemporaryDir dir;
    auto local = db::Connection::openLocal(dir.filePath(QStringLiteral("data_tamra.abs")));
    ASSERT_TRUE(local->isOpen());
    local->execScript(install::tamraLocalSchema());
    expectTables(*local, test::inventory::tamraLocal);
    EXPECT_EQ(local->scalar(QStringLiteral("SELECT COUNT(*) FROM branch")).toInt(), 1);
    // The purchase-from-order window updates the counter row it finds by que_srv_n = '0'.
    EXPECT_EQ(local->scalar(QStringLiteral("SELECT que_id FROM que WHERE que_srv_n = '0'")).toInt(), 1);
    // The aggregates return one row in any case. With a count of 1, each MAX is simply the value
    // of that single row.
    EXPECT_EQ(rowText(*local, QStringLiteral(
                                  "SELECT COUNT(*), MAX(OF_NO), MAX(HAVE_VAT), MAX(LINE5) FROM Sorvigsys")),
              QStringLiteral("1|000|0|0"));
}

TEST(LocalFiles, ControlFileHoldsOneHostRowPerKey) {
    QTemporaryDir dir;
    auto control = db::Connection::openLocal(dir.filePath(QStringLiteral("data_control.abs")));
    control->execScript(install::controlSchema());
    // PROV_NO is a key only in Provider_Report. In provider it has none, which the two inserts
    // below depend on.
    expectTables(*control, {{"provider", "PROV_NO V1, PROV_NAME V400"},
                            {"Provider_Report", "PROV_NO V1 PK, PROV_NAME V400"}});
    // A second connection string of one kind is allowed (the first in PROV_NO order is used).
    control->exec(QStringLiteral("INSERT INTO provider (PROV_NO, PROV_NAME) VALUES ('3', 'a')"));
    EXPECT_NO_THROW(
        control->exec(QStringLiteral("INSERT INTO provider (PROV_NO, PROV_NAME) VALUES ('3', 'b')")));
}

// MS SQL Server is not run here: its file must create the SQLite file's tables with the same
// columns in the same order, in that server's types.
namespace {

// A table as written in a script, before any database has read it.
struct TableText {
    QString name;
    QStringList columns; // "name type ..."
};

// Reads the tables from the script text and, if asked, the statements that begin with CREATE
// INDEX. Other statements, including CREATE UNIQUE INDEX, are passed over.
std::vector<TableText> tablesOf(const QString& script, QStringList* indexes = nullptr) {
    std::vector<TableText> out;
    // A statement spans several lines, so the dot must match line breaks. The greedy group runs to
    // the last bracket and so keeps the brackets of types such as VARCHAR(20).
    static const QRegularExpression create(QStringLiteral("^CREATE TABLE (\\w+) \\((.*)\\)$"),
                                           QRegularExpression::DotMatchesEverythingOption);
    for (const QString& stmt : db::splitScript(script)) {
        if (const auto m = create.match(stmt); m.hasMatch()) {
            TableText t{m.captured(1), {}};
            // The split is by line and not by comma, because a definition can contain commas
            // itself, as in IDENTITY(1,1). Each column must therefore stand on a line of its own.
            for (const QString& line : m.captured(2).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                QString s = line.simplified();
                // Without its comma the last column of a table reads the same as the others, and
                // the texts can be compared directly.
                if (s.endsWith(QLatin1Char(',')))
                    s.chop(1);
                if (!s.isEmpty())
                    t.columns << s;
            }
            out.push_back(t);
        } else if (indexes && stmt.startsWith(QLatin1String("CREATE INDEX"))) {
            *indexes << stmt.simplified();
        }
    }
    return out;
}

QString msSqlFromSqlite(QString column) {
    // The order matters: the auto-increment phrase has to be replaced while it still contains
    // INTEGER. The leading blank in " VARCHAR(" keeps that pattern from matching inside NVARCHAR.
    // For example, "A VARCHAR(40) DEFAULT ''" becomes "A NVARCHAR(40) DEFAULT N''".
    const std::vector<std::pair<QString, QString>> map{
        {QStringLiteral("INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT"),
         QStringLiteral("INT IDENTITY(1,1) PRIMARY KEY")},
        {QStringLiteral("DOUBLE PRECISION"), QStringLiteral("FLOAT")},
        {QStringLiteral(" INTEGER"), QStringLiteral(" INT")},
        {QStringLiteral(" VARCHAR("), QStringLiteral(" NVARCHAR(")},
        {QStringLiteral(" TEXT"), QStringLiteral(" NVARCHAR(MAX)")},
        {QStringLiteral(" BLOB"), QStringLiteral(" VARBINARY(MAX)")},
        {QStringLiteral("DEFAULT ''"), QStringLiteral("DEFAULT N''")},
    };
    for (const auto& [from, to] : map)
        column.replace(from, to);
    return column;
}

} // namespace

TEST(MsSqlText, BusinessFileMatchesTheSqliteLayoutInServerTypes) {
    QStringList sqliteIndexes, msIndexes;
    const auto sqliteTables = tablesOf(install::businessSchema(DbKind::Sqlite), &sqliteIndexes);
    const auto msTables = tablesOf(install::businessSchema(DbKind::MsSql), &msIndexes);
    // Both sizes must agree before the loop, which uses one index for the two lists.
    ASSERT_EQ(sqliteTables.size(), test::inventory::business.size());
    ASSERT_EQ(msTables.size(), sqliteTables.size());
    for (size_t i = 0; i < msTables.size(); ++i) {
        EXPECT_EQ(msTables[i].name, sqliteTables[i].name);
        QStringList expected;
        for (const QString& col : sqliteTables[i].columns)
            expected << msSqlFromSqlite(col);
        EXPECT_EQ(msTables[i].columns.join(QStringLiteral(", ")).toStdString(),
                  expected.join(QStringLiteral(", ")).toStdString())
            << msTables[i].name.toStdString();
    }
    // Plain indexes are the same; expression indexes exist only where the server has them.
    QStringList plain;
    for (const QString& ix : sqliteIndexes)
        if (!ix.mid(ix.indexOf(QLatin1Char('(')) + 1).contains(QLatin1Char('(')))
            plain << ix;
    EXPECT_EQ(msIndexes, plain);
    // The lower limit keeps two empty lists from passing as equal. The next check requires at
    // least one expression index in the SQLite file.
    EXPECT_GT(plain.size(), 30);
    EXPECT_LT(plain.size(), sqliteIndexes.size());
}

TEST(MsSqlText, SeedAndHostFilesMatchTheSqliteFilesWithUnicodeLiterals) {
    for (const auto& [ms, lite] :
         {std::pair{install::businessSeed(DbKind::MsSql), install::businessSeed(DbKind::Sqlite)},
          std::pair{install::hostSchema(DbKind::MsSql), install::hostSchema(DbKind::Sqlite)}}) {
        const QStringList msStatements = db::splitScript(ms);
        const QStringList liteStatements = db::splitScript(lite);
        // The statements are compared pairwise by position, so both files must hold them in the
        // same order.
        ASSERT_EQ(msStatements.size(), liteStatements.size());
        ASSERT_FALSE(msStatements.isEmpty());
        for (int i = 0; i < msStatements.size(); ++i) {
            QString expected = liteStatements[i];
            if (expected.startsWith(QLatin1String("CREATE TABLE"))) {
                QStringList lines = expected.split(QLatin1Char('\n'));
                for (QString& line : lines)
                    line = msSqlFromSqlite(line);
                expected = lines.join(QLatin1Char('\n'));
            } else {
                // Texts with Thai letters are national-character literals on the server.
                static const QRegularExpression thai(QStringLiteral("'([^']*[^\\x00-\\x7F][^']*)'"));
                expected.replace(thai, QStringLiteral("N'\\1'"));
            }
            EXPECT_EQ(msStatements[i].toStdString(), expected.toStdString());
        }
    }
    // Nothing of the other dialects has slipped into the server's files.
    for (const QString& text : {install::businessSchema(DbKind::MsSql), install::businessSeed(DbKind::MsSql),
                                install::hostSchema(DbKind::MsSql)})
        for (const char* foreign :
             {"||", "substr(", "AUTOINCREMENT", "GENERATED", "DOUBLE PRECISION", " TEXT", "BYTEA"})
            EXPECT_FALSE(text.contains(QLatin1String(foreign))) << foreign;
}
