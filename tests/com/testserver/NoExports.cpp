// A shared library without the server entry points, for the activation error path.
extern "C" int NotAServer()
{
    return 42;
}
