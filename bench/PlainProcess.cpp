// The floor of every start-up measurement: a process that starts and ends.
int main() {}
