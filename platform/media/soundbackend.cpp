/*
 * Returns the installed backend, which it does not own, or else a default built on first use and
 * kept until exit.
 */
#include "soundbackend.h"

#include "mediasoundbackend.h"

namespace {
SoundBackend *installed = nullptr;
}

SoundBackend *SoundBackend::instance()
{
    if (!installed) {
        static MediaSoundBackend media;
        return &media;
    }
    return installed;
}

void SoundBackend::setInstance(SoundBackend *backend)
{
    installed = backend;
}
