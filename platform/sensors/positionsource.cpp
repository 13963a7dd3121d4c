/*
 * Stores the access state before signalling it, and stays silent on repeats.
 */
#include "positionsource.h"

void PositionSource::setAccess(Access access)
{
    if (access == m_access)
        return;
    m_access = access;
    emit accessChanged(access);
}
