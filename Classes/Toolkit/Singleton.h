#pragma once

// Process-lifetime singleton: GetInstance() creates the instance with new on the first call and
// it is never destroyed while the game runs. No lock: every caller is on the GL thread.
template <class T>
class Singleton {
public:
    static T* GetInstance() {
        if (!m_instance) m_instance = new T();
        return m_instance;
    }

protected:
    Singleton() = default;
    virtual ~Singleton() = default;

private:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static inline T* m_instance = nullptr;
};
