// Mesa's GL driver keeps a few allocations of its own past the end of the program; they are not ours
// to check, so this test program runs without the leak checker (as ASAN_OPTIONS=detect_leaks=0 would).
extern "C" int __lsan_is_turned_off() { return 1; }
