# wrong: show_contacts prints the names without their phones
# fails: show_contacts(book) prints every contact
# says: 555-0101
def add_contact(book, name, phone):
    book[name] = phone

def find_contact(book, name):
    return book.get(name)

def show_contacts(book):
    for name in book:
        print(name)

def main():
    book = {}
    add_contact(book, "Ada", "555-1234")
    show_contacts(book)
    print(find_contact(book, "Ada"))

if __name__ == "__main__":
    main()
