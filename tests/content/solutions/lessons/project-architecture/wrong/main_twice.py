# wrong: main() is called under the guard and once more outside it
# fails: The main guard starts main()
# says: outside the main guard
def add_contact(book, name, phone):
    book[name] = phone

def find_contact(book, name):
    return book.get(name)

def show_contacts(book):
    for name, phone in book.items():
        print(name, phone)

def main():
    book = {}
    add_contact(book, "Ada", "555-1234")
    print(find_contact(book, "Ada"))
    show_contacts(book)

if __name__ == "__main__":
    main()
main()
