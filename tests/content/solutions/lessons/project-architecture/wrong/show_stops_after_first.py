# wrong: show_contacts returns after the first contact
# fails: show_contacts(book) prints every contact
# says: return is inside the loop
def add_contact(book, name, phone):
    book[name] = phone

def find_contact(book, name):
    return book.get(name)

def show_contacts(book):
    for name, phone in book.items():
        print(name, phone)
        return

def main():
    book = {}
    add_contact(book, "Ada", "555-1234")
    show_contacts(book)
    print(find_contact(book, "Ada"))

if __name__ == "__main__":
    main()
