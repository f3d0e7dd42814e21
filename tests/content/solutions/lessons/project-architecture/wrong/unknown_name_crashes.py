# wrong: find_contact crashes with a KeyError for a name that is not in the book
# fails: find_contact() does not crash
# says: use book.get(name)
def add_contact(book, name, phone):
    book[name] = phone

def find_contact(book, name):
    return book[name]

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
