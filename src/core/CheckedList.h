#pragma once

#include <QList>

#include <initializer_list>

// Lists made by appending. A Qt list made any other way that takes new
// memory -- from a braced list, from a range, as the part mid() makes --
// takes it unchecked, and writes through nothing when the machine has no
// memory to give; an append that finds none fails with std::bad_alloc,
// which the command's handler tells in the machine's words. So every list
// a command or its judgement makes goes through these.
class CheckedList {
public:
    template <typename T>
    static QList<T> of(std::initializer_list<T> items)
    {
        return of<T>(items.begin(), items.end());
    }

    template <typename T, typename Iterator>
    static QList<T> of(Iterator first, Iterator last)
    {
        QList<T> made;
        for (; first != last; ++first)
            made.append(*first);
        return made;
    }

    // The items of `list` from `from` on, as list.mid(from) gives them.
    template <typename T>
    static QList<T> from(const QList<T>& list, qsizetype from)
    {
        QList<T> made;
        for (qsizetype i = from < 0 ? 0 : from; i < list.size(); ++i)
            made.append(list[i]);
        return made;
    }
};
