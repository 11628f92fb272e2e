/*
 * Passes the title text and the publisher's host to ComposedTitle and converts the UTF-8 result.
 */
#include "design_title.h"

#include "brixo/config.h"
#include "lang/caption_set.h"

QString DesignTitle()
{
    return QString::fromStdString(brixo::ComposedTitle(
        "BRIXO v1.0 Programa para medir los metros lanzados by ONDAVERA", brixo::PublisherSiteHost));
}
