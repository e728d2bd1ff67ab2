#pragma once
// A list model that finds the first item beginning with a text by its own means, faster
// than asking for every item in turn.

#include <QAbstractListModel>
#include <QStringView>

class TFindableListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    // The first row whose item begins with Text, or -1.
    virtual int FirstRowStartingWith(QStringView Text) const = 0;
};
