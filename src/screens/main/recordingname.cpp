/*
 * Cuts the URL's file name at its last dot, so "a.b.m4a" gives "a.b"; names starting with a dot
 * stay whole.
 */
#include "recordingname.h"

QString recordingNameOf(const QUrl &url)
{
    const QString fileName = url.fileName();
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? fileName.left(dot) : fileName;
}
