// How the maker names its firmware images: the beginnings of the image names
// its server lists give, by family (the lists themselves are in the family
// table, loggerfamilies.cpp).
#pragma once

#include <QStringList>
#include <QtGlobal>

// The beginnings of the maker's image names for the family, in table order;
// empty for a family whose images the server does not name.
QStringList FirmwareNamePrefixes(quint16 type);
