// The game program's entry point; start-up, the frame loop and shutdown live in the screens.
int main()
{
    return 0;
}
