#pragma once

// Installs a test's backend in place of the one in use while it lives, and puts that one back when it
// goes. A fake holds one as a member: InstalledBackend<SoundBackend> m_installed {this};
template<typename Interface>
class InstalledBackend
{
public:
    explicit InstalledBackend(Interface *backend)
        : m_previous(Interface::instance())
    {
        Interface::setInstance(backend);
    }
    ~InstalledBackend() { Interface::setInstance(m_previous); }
    InstalledBackend(const InstalledBackend &) = delete;
    InstalledBackend &operator=(const InstalledBackend &) = delete;

private:
    Interface *m_previous;
};
