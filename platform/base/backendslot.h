#pragma once

// Where a replaceable backend lives: `Default`, made on first use, serves until another one is
// installed (tests install fakes); installing nullptr puts the default back.
template<typename Interface, typename Default>
class BackendSlot
{
public:
    static Interface *get()
    {
        if (Interface *backend = installed())
            return backend;
        static Default fallback;
        return &fallback;
    }

    static void set(Interface *backend) { installed() = backend; }

private:
    static Interface *&installed()
    {
        static Interface *backend = nullptr;
        return backend;
    }
};
