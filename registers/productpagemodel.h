#pragma once
// Product rows (code and name) matching a condition, read a screenful at a time in code order
// as the view scrolls, so a list over the whole product table opens at once.
#include "platform/db.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariantList>

#include <utility>
#include <vector>

namespace tamra::registers {

class ProductPageModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kPageRows = 100;

    ProductPageModel(const QStringList& headers, QObject* parent = nullptr);

    // Lists the products for which `where` (SQL over table product, "" for all, user values
    // only as "?" in params) holds, reading the first page now. Throws DbError; the list is
    // empty then.
    void setQuery(tamra::db::Connection* db, const QString& where, const QVariantList& params);
    void clear();

    QString code(int row) const;
    QString name(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    std::vector<std::pair<QString, QString>> readPage() const; // throws DbError

    QStringList m_headers;
    tamra::db::Connection* m_db = nullptr;
    QString m_where;
    QVariantList m_params;
    std::vector<std::pair<QString, QString>> m_rows;
    bool m_more = false;
};

} // namespace tamra::registers
