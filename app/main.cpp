#include <cstdio>
int main() { std::puts("game"); return 0; }
