// Every control carries the name the window descriptions give it as its Qt
// object name, array members as "name(i)", so tests and tools can find it.
#pragma once

#include <QObject>
#include <QString>

namespace kestrava::ui {

inline QString controlName(const char* name, int index) {
    return QString("%1(%2)").arg(QString::fromLatin1(name)).arg(index);
}

template <class Control>
Control* named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

template <class Control>
Control* named(Control* control, const char* name, int index) {
    control->setObjectName(controlName(name, index));
    return control;
}

}  // namespace kestrava::ui
