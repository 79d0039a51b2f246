/*
 * Reads and saves the rows of declare_product and chooses a button's picture file from its product
 * code. Reading and saving go straight to the database, while the picture and caption rules touch
 * no stored data. A caller can therefore work out a picture first and put it into the button it
 * then saves.
 */
#include "quicksale.h"

#include <QSqlQuery>

namespace tamra::registers {

std::vector<QuickSaleButton> readQuickSaleButtons(tamra::db::Connection& db) {
    QSqlQuery q = db.exec(
        QStringLiteral("SELECT DE_NO, DE_SHOW, DE_PICT, DE_ALIASE, DE_PRO_NO, DE_PRO_NAME FROM declare_product "
                       "ORDER BY DE_NO"));
    std::vector<QuickSaleButton> buttons;
    while (q.next())
        buttons.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                           q.value(3).toString(), q.value(4).toString(), q.value(5).toString()});
    return buttons;
}

QString quickSalePicture(const QString& code, const QString& previous) {
    if (code.size() != 3)
        return previous;
    // The digit check comes before toInt, which would also take a signed text: "+12" has three
    // characters and would read as 12.
    for (const QChar c : code)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return previous;
    const int n = code.toInt();
    // "007" gives "007.jpg", while "000", "017" and "021" keep the previous picture.
    if (n < 1 || n > 20 || n == 17)
        return previous;
    return code + QStringLiteral(".jpg");
}

QString blankQuickSaleCaption() {
    return QStringLiteral("ว่าง");
}

void saveQuickSaleButton(tamra::db::Connection& db, const QuickSaleButton& b) {
    using tamra::db::emptyIfNull;
    // The commit is reached only when execOne has returned; if it throws, the function leaves
    // without committing.
    tamra::db::Transaction tx(db);
    // The key is bound twice, as the new DE_NO and in the condition, so a save never moves a
    // button to another key.
    db.execOne(QStringLiteral("UPDATE declare_product SET DE_NO = ?, DE_SHOW = ?, DE_ALIASE = ?, DE_PRO_NO = ?, "
                              "DE_PICT = ?, DE_PRO_NAME = ? WHERE DE_NO = ?"),
               {emptyIfNull(b.key), emptyIfNull(b.number), emptyIfNull(b.caption), emptyIfNull(b.productCode),
                emptyIfNull(b.picture), emptyIfNull(b.productName), emptyIfNull(b.key)});
    tx.commit();
}

} // namespace tamra::registers
