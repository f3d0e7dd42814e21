# right: % formatting, with a greeting printed below the function
def greet(person):
    return "Hello, %s!" % person


print(greet("Ada"))
