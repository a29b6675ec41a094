#include <cstdio>

int main() {
    std::puts("pastelia: the host is being built");
    return 0;
}
