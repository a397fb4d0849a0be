#include "platform/port_list_cache.h"

#include <utility>

PortListCache::PortListCache(Source signature, Source enumerate)
    : m_signature(std::move(signature)), m_enumerate(std::move(enumerate))
{
}

QStringList PortListCache::names()
{
    // The signature is taken before enumerating: a device that comes or goes during the
    // enumeration changes the next signature, so the next call enumerates again.
    QStringList signature = m_signature();
    if (signature.isEmpty() || signature != m_lastSignature) {
        m_names = m_enumerate();
        m_lastSignature = std::move(signature);
    }
    return m_names;
}
