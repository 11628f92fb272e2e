#pragma once
#include <QString>

// The title the help and about windows are designed with: the v1.0 title text
// and the publisher's host name. The language commands replace it.
QString DesignTitle();
