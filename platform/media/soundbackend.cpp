#include "soundbackend.h"

#include "backendslot.h"
#include "mediasoundbackend.h"

using Slot = BackendSlot<SoundBackend, MediaSoundBackend>;

SoundBackend *SoundBackend::instance()
{
    return Slot::get();
}

void SoundBackend::setInstance(SoundBackend *backend)
{
    Slot::set(backend);
}
