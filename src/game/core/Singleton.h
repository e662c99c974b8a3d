// Singleton<T>: one instance made on first use and kept for the life of the process (the game model).
#pragma once

namespace bl {

template <class T>
class Singleton {
public:
    static T& Instance() {
        static T instance;
        made() = true;
        return instance;
    }
    static bool isInstance() { return made(); }

private:
    static bool& made() {
        static bool flag = false;
        return flag;
    }
};

}  // namespace bl
